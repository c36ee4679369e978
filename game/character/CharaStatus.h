#pragma once
// CharaStatus: what every human figure adds to ObjStatus: a hit reaction and the removal of the
// figure at death. The player's status and the NPCs' derive from it.
//
// This is the first part of the class: the hit reaction and DestroySelf. Stopping a burst of the
// figure's weapon on a hit, the wanted-level reward for a kill and the ragdoll join it with the
// weapons, the wanted level and the ragdolls.

#include "engine/core/Ref.h"
#include "game/combat/ObjStatus.h"

namespace game {

class CharaAnim;
class EquipWeapon;

class CharaStatus : public ObjStatus {
  public:
    /// The figure's animation doorway (set by the template, or found on the object at set-up).
    engine::Ref<CharaAnim> charaAnim;
    /// The figure's equipped weapon, fetched at set-up; may be none.
    engine::Ref<EquipWeapon> equipWeapon;

    /// The base handling; then, when the figure survived, the hit reaction ("Damage").
    void Attacked(const AttackedData& data) override;
    /// The base handling, then DestroySelf.
    void Die() override;
    /// Removes the figure (destroys its object). The player's status keeps its figure instead.
    virtual void DestroySelf();

  protected:
    void Start() override;
};

}  // namespace game
