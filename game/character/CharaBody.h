#pragma once
// CharaBody: on each body template's root. It owns the IK hand targets and their preset states, the
// melee colliders that animation events switch on and off, and the surprise mark over the head.
//
// Animation events of the body's animator reach it by name: "PunchCol" (argument "active" switches
// the fist collider on, anything else off) and "MeleeColState" ("on" switches on the collider of the
// weapon model held by the figure's equipped weapon).
//
// Lifetime: registers itself as its figure's CharaCtrl::charaBody at set-up; when the body is
// destroyed, the aim point its figure made (the IK aim target) is destroyed with it.

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
class FullBodyIK;
}  // namespace engine

namespace game {

class CharaBody : public engine::Behaviour {
  public:
    enum class IKState { None = 0, Escape = 1, EquipSMG = 2, AimRPG = 3 };

    /// The body's solver (aim, look-at, left and right hand; head bone).
    engine::Ref<engine::FullBodyIK> ik;
    /// Targets of the solver's hand parts.
    engine::Ref<engine::Transform> target_leftHand;
    engine::Ref<engine::Transform> target_rightHand;
    /// Reference placements of the hands holding the rocket launcher (siblings of the hand targets).
    engine::Ref<engine::Transform> Pos_RPG_Aim_LH;
    engine::Ref<engine::Transform> Pos_RPG_Aim_RH;
    /// The fist's damage volume, normally off.
    engine::Ref<engine::Collider> punchCol;
    /// The surprise mark shown over the head.
    std::shared_ptr<const engine::Template> exclamation;
    /// The ragdoll made when the figure dies.
    std::shared_ptr<const engine::Template> ragdollTemplate;

    /// Applies a hand preset: weights of both hand parts and, where the preset has them, the local
    /// placements of the hand targets. None zeroes both hands and moves no target.
    void ChangeIKState(IKState ikState);
    /// Left hand part's position and rotation weights = `lh`, right hand part's = `rh` (0..1).
    void SetIKWeight(float lh, float rh);
    /// Animation event: the fist collider is on exactly when `state` is "active".
    void PunchCol(std::string_view state);
    /// Animation event: the held weapon model's collider is on exactly when `state` is "on".
    void MeleeColState(std::string_view state);
    /// Shows the surprise mark under the head bone for `dur` seconds.
    void ShowExclamation(float dur);

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
