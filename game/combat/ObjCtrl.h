#pragma once
// ObjCtrl: the control base of a damageable object (the player's and the NPCs' controllers derive
// from it through CharaCtrl), beside the object's ObjStatus.
//
// This is the first part of the class: the status reference and the ground-plane helpers. Clearing
// obstacles around the object joins it with the vehicles.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class ObjStatus;

class ObjCtrl : public engine::Behaviour {
  public:
    /// The object's damage status (set by the template, or found on the object at set-up).
    engine::Ref<ObjStatus> objStatus;

    /// `target` moved to this object's own height.
    engine::Vector3 GetHeightAdjustedPos(const engine::Vector3& target) const;
    /// Distance to `target` on the ground plane, ignoring height (metres).
    float GetHeightAdjustedDistance(const engine::Vector3& target) const;

  protected:
    /// Finds objStatus on the object when the template left it unset. Extensions call this first.
    void Awake() override;
};

}  // namespace game
