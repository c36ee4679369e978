#pragma once
// StageManager: brings up the play stage and ends it at a game over. One per play scene
// (AssetContainer::stageManager).
//
// This is the first part of the class: the game over that the player's death (outside a mission)
// and a failed mission call: the game-over flag, full life for the next load, the medical cost
// outside a mission, and the dialog GAMEOVER_DIALOG_DELAY later. Placing the player, the wild items
// and the retry, the recovery offer, music and ads join it with the stage bring-up.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

class GeneralSE;

class StageManager : public engine::Behaviour {
  public:
    /// Game-over type.
    enum class GOType {
        OnAct = 0,   ///< the player failed inside a mission
        NotAct = 1,  ///< the player died outside a mission
    };

    /// Seconds of game time from the game over to its dialog.
    static constexpr float GAMEOVER_DIALOG_DELAY = 1.5f;

    /// The dialogs shown after a game over outside and inside a mission (set by the scene; may be
    /// none until the dialogs exist).
    engine::Ref<engine::GameObject> goDialog_general;
    engine::Ref<engine::GameObject> goDialog_mission;
    engine::Ref<GeneralSE> generalSE;
    /// The dialog chosen by the last game over.
    engine::Ref<engine::GameObject> goDialog;

    /// Tag of the character waypoints' trigger volumes.
    static constexpr const char* WP_CHARA_TAG = "WP_Stage_Chara";
    /// Every character waypoint of the stage. Gathered from the objects tagged WP_CHARA_TAG on the
    /// first lookup when nothing has filled it.
    std::vector<engine::Ref<engine::Transform>> wps_chara;
    /// wps_chara without the destroyed entries, gathered first when nothing has filled it.
    const std::vector<engine::Ref<engine::Transform>>& GetWPsChara();

    /// The position of the character waypoint closest to `pos` (straight-line distance; the first of
    /// equal distances wins); `pos` itself when the stage has none. NPCs returning to the network
    /// head there.
    engine::Vector3 GetClosestWPpos(const engine::Vector3& pos);

    /// Ends play (order above); writes the event "gameOver" with the type.
    void GameOver(GOType type);
    /// Charges the smaller of the money held and TransData::fixedMedicalCost.
    static void PayMedicalCost();
    /// Plays "gameOver" and shows the chosen dialog.
    void DispGameOverDialog();
    /// Shows loadingPanel (when set) and loads the scene `next` by name.
    void SceneTransition(const std::string& next);

    /// Full-screen panel shown before a scene change (set by the scene; may be none).
    engine::Ref<engine::GameObject> loadingPanel;
};

}  // namespace game
