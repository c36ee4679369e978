#pragma once
// CharaStatus: what every human figure adds to ObjStatus: a hit reaction that also breaks off a
// burst of the figure's weapon, wanted-level points for a kill by the player or an explosion, and
// death into a ragdoll that keeps the figure's looks and is thrown by the blow. The player's status
// and the NPCs' derive from it.
//
// Virtual operations after ObjStatus's: DestroySelf (removes the figure; the player's keeps it).

#include "engine/core/Ref.h"
#include "game/combat/ObjStatus.h"

namespace engine {
class GameObject;
}

namespace game {

class CharaAnim;
class EquipWeapon;

class CharaStatus : public ObjStatus {
  public:
    /// Force of the blow on bodies near a figure killed by a located hit, and its reach (metres).
    static constexpr float RAGDOLL_PUSH_FORCE = 1000.0f;
    static constexpr float RAGDOLL_PUSH_RADIUS = 2.0f;
    static constexpr float RAGDOLL_PUSH_UPWARDS = 1.0f;

    /// The figure's animation doorway (set by the template, or found on the object at set-up).
    engine::Ref<CharaAnim> charaAnim;
    /// The figure's equipped weapon, fetched at set-up; may be none.
    engine::Ref<EquipWeapon> equipWeapon;

    /// The base handling; then, when the figure survived, stops any burst of its weapon and fires
    /// "Damage". A fatal hit plays no hit reaction.
    void Attacked(const AttackedData& data) override;
    /// The base handling; then initLife more wanted-level points when the last attack came from the
    /// player or an explosion; then the ragdoll; then DestroySelf.
    void Die() override;
    /// Removes the figure (destroys its object at the end of the frame).
    virtual void DestroySelf();

    /// Makes the figure's ragdoll where it stands, looking like it, and throws the bodies near it
    /// away from the recorded hit position (no push without one). Returns the ragdoll, or null when
    /// the figure has no body or its body no ragdoll template.
    engine::GameObject* GenerateRagdoll();

  protected:
    /// The base set-up, then fetches equipWeapon.
    void Start() override;
};

}  // namespace game
