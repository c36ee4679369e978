#pragma once
// StageGenerator: brings the play stage up on every load of the play scene. One per play scene,
// built after everything it places (its set-up and enabling come last in the scene's build).
//
//   Awake     clears TransData::isGameOver.
//   OnEnable  1. the stage fades in (transitScreen on);
//             2. the player stands at a saved place (SetPlayerInitPos);
//             3. after a game over outside a mission: the player wakes at playerInitPos_Hospital,
//                medCostTxt shows "-" and the fee for MEDCOST_SHOW seconds, and the clock is 08:00;
//             4. every character waypoint goes to the stage manager's list;
//             5. a retried mission (TransData::retryID) is staged again and the id cleared.
//   Start     WILD_ITEM_COUNT items are scattered (GenerateWildItem).
// The weapon in hand is re-selected by the HUD's weapon switch from the stored choice, and the
// character waypoints put their population count back to 0 themselves.
//
// The save of the player's place (TempSavePlayerPos, _SpecificPlace) is what a scene change hands to
// the next load: the callers set TransData::isFixedPlayerInitPos themselves before leaving.

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class Text;
}

namespace game {

class ActGenerator;
class StageManager;
class WeaponSelectDialog;

class StageGenerator : public engine::Behaviour {
  public:
    /// Items scattered at every load, on a square of ±WILD_ITEM_RANGE metres around itemsFolder.
    static constexpr int WILD_ITEM_COUNT = 100;
    static constexpr float WILD_ITEM_RANGE = 195.0f;
    /// Height of a scattered item above the folder, metres.
    static constexpr float WILD_ITEM_Y = 0.05f;
    /// Draws per item before a point inside a solid is kept anyway (a city that is all solid).
    static constexpr int WILD_ITEM_TRIES = 32;
    /// The clock after waking at the hospital: 08:00.
    static constexpr float HOSPITAL_TIME = 480.0f;
    /// Seconds the medical cost stays on the HUD after waking at the hospital.
    static constexpr float MEDCOST_SHOW = 6.0f;

    /// Set by the scene; required unless noted.
    engine::Ref<StageManager> stageManager;
    /// The player's figure and its camera rig root.
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> camParent;
    /// Equips the weapon stored under "WEAPON_CURRENT" when the stage is enabled; none in a scene
    /// without the weapon selection.
    engine::Ref<WeaponSelectDialog> weaponSelectDialog;
    /// The full-screen fade the stage comes up behind.
    engine::Ref<engine::GameObject> transitScreen;
    /// Where the player wakes after a game over outside a mission.
    engine::Ref<engine::Transform> playerInitPos_Hospital;
    /// Shows the medical cost paid, "-" and the amount (hidden otherwise).
    engine::Ref<engine::Text> medCostTxt;
    /// Stages a retried mission.
    engine::Ref<ActGenerator> actGenerator;
    /// One scattered pick-up item (an item holder drawing its item), and the items' parent.
    std::shared_ptr<const engine::Template> itemHolderTemplate;
    engine::Ref<engine::Transform> itemsFolder;

    /// Copies the player's position and rotation and the rig's rotation into TransData.
    void TempSavePlayerPos();
    /// As TempSavePlayerPos with `target` in place of the player's position.
    void TempSavePlayerPos_SpecificPlace(const engine::Vector3& target);
    /// With TransData::isFixedPlayerInitPos: warps the player to the saved place, turns it and the rig
    /// as saved, puts the rig at the player and clears the flag. Without it the player keeps the
    /// scene's placement.
    void SetPlayerInitPos();
    /// Scatters WILD_ITEM_COUNT items (GetWildItemPos), each lying on its side under itemsFolder.
    void GenerateWildItem();
    /// A point (x, WILD_ITEM_Y, z) relative to itemsFolder with x and z uniform in ±WILD_ITEM_RANGE,
    /// drawn again while it falls inside a solid (a building, wall, counter or bench) that could
    /// never be reached, at most WILD_ITEM_TRIES draws.
    engine::Vector3 GetWildItemPos() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    /// Puts the player at `pos` through its controller's warp (capsule off around the move).
    void WarpPlayer(const engine::Vector3& pos);
    /// Step 3 of the enabling.
    void WakeAtHospital();
    void RetryAct();
    bool InsideSolid(const engine::Vector3& localPos) const;
};

}  // namespace game
