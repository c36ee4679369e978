#pragma once
// ObjStatus: the life of everything that can be hurt (the player, people, cars, crates), and the
// only way damage reaches it: an AttackedData handed to Attacked. It also knows where the object
// came from (the stage, a mission, the wanted level) and what its death means to the running
// mission.
//
// Virtual operations, in slot order: the set-up step (Start), ChangeLife, Attacked, Die, SendFlag,
// ChangeStarValue. Subclasses extend them (CharaStatus, PlayerStatus, ThingStatus, ...); an
// extension runs the base first unless its own comment says it replaces it.
//
// An ObjStatus is alive from set-up until Die; `dead` never goes back. Removing the object itself is
// the subclass's business (DestroySelf of figures, the dead types of things, wrecks).

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/AttackedData.h"
#include "game/ui/RadarMarker.h"

namespace game {

class ActManager;
class AssetContainer;
class StarManager;

class ObjStatus : public engine::Behaviour {
  public:
    /// Who created the object.
    enum class Origin {
        Stage = 0,  ///< placed in the stage or spawned by its own population
        Act = 1,    ///< created by the running mission
        Star = 2,   ///< sent by the wanted level
    };
    /// What the object's death reports to the running mission.
    enum class Flag {
        None = 0,      ///< nothing
        Clear = 1,     ///< one of the mission's required defeats
        GameOver = 2,  ///< its death fails the mission
    };

    /// Maximum life; copied from `life` at set-up.
    float initLife = 0.0f;
    /// Current life, 0 .. initLife. Its starting value is set on the object before set-up.
    float life = 100.0f;
    /// The sign shown above the object (it carries an AboveSign); may be none.
    engine::Ref<engine::GameObject> aboveSign;
    Origin origin = Origin::Stage;
    /// The running mission, set by mission staging on Act objects.
    engine::Ref<ActManager> actManager;
    Flag flag = Flag::None;
    /// The last attack received; none before the first.
    std::optional<AttackedData> attackedData;
    /// `playerPos` and `hitPos` of the last attack (none when it had none).
    std::optional<engine::Vector3> attackPlayerPos;
    std::optional<engine::Vector3> hitPos;
    /// True only on the player.
    bool isPlayer = false;
    /// Attacks on this object never raise the wanted level.
    bool notIncreaseStarValue = false;
    /// True once Die has run; later attacks are ignored.
    bool dead = false;
    /// The scene's shared references, found when the component wakes; the wanted-level meter is
    /// taken from it then.
    engine::Ref<AssetContainer> assetContainer;
    engine::Ref<StarManager> starManager;
    /// The radar marker made for this object, if any.
    engine::Ref<engine::GameObject> marker;

    bool IsActObj() const { return origin == Origin::Act; }
    bool IsStarObj() const { return origin == Origin::Star; }

    /// life = clamp(life + amount, 0, initLife): positive heals, negative hurts.
    virtual void ChangeLife(float amount);
    /// The one damage path, in order: ignored once dead; stores the record; passes the damage
    /// (truncated) to ChangeStarValue when the player or an explosion caused it; copies the record's
    /// positions; ChangeLife(-damage); Die when life is (approximately) 0.
    virtual void Attacked(const AttackedData& data);
    /// Marks the object dead, reports the kill distance (when the player launched the last attack),
    /// reports the flag, removes the radar marker.
    virtual void Die();
    /// Nothing for flag None; otherwise reports the flag and this object's position to the mission.
    virtual void SendFlag();
    /// Passes `amount` wanted-level points to the meter, but never more than the whole initLife in
    /// one attack, and nothing at all for the player, mission objects and notIncreaseStarValue.
    virtual void ChangeStarValue(int amount);

    /// For a Clear target while a mission runs: the ground-plane distance from this object to
    /// `playerPos` goes to the mission (the long-range task).
    void SendDistanceToPlayer(const engine::Vector3& playerPos);
    /// Makes the radar marker of this object from the container's template under its radar panel;
    /// null when the scene has no marker template.
    RadarMarker* MakeMarker(RadarMarker::Type type);
    /// Destroys the radar marker, if any.
    void DestroyMarker();

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Finds the asset container and the wanted-level meter. Extensions call this first.
    void Awake() override;
    /// The set-up step: initLife = life; a mission target shows its pink sign and gets a marker.
    void Start() override;
};

}  // namespace game
