/*
 * Poses a body's hands through its IK rig and answers the animation events that switch the fist
 * and weapon colliders. Awake subscribes to both events by name and registers the body with the
 * controller on its parent object. ChangeIKState sets the weights of the two hand parts and, for
 * the presets that need it, moves the targets those parts reach for. OnDestroy takes the aim point
 * down together with the body.
 */
#include "game/character/CharaBody.h"

#include <string>

#include "engine/anim/FullBodyIK.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/character/CharaCtrl.h"
#include "game/combat/EquipWeapon.h"

namespace game {

using engine::Vector3;

namespace {

/// One hand of a preset: the target's local placement (position, Euler degrees).
struct HandPose {
    Vector3 position;
    Vector3 angles;
};

// Hands raised in flight, and the left hand on the SMG's fore-grip (local to the targets' parent).
constexpr HandPose kEscapeLeft{{-0.461f, 1.727f, 0.614f}, {-6.636f, 77.94f, -111.455f}};
constexpr HandPose kEscapeRight{{0.222f, -0.877f, -0.497f}, {-373.946f, -282.965f, -461.938f}};
constexpr HandPose kSmgLeft{{0.1606f, 0.1002f, 0.3969f}, {-67.797f, 212.043f, -96.197f}};

void Place(engine::Transform& target, const HandPose& pose) {
    target.SetLocalPosition(pose.position);
    target.SetLocalRotation(engine::Quaternion::Euler(pose.angles));
}

void CopyLocal(engine::Transform& target, const engine::Transform& from) {
    target.SetLocalPosition(from.localPosition());
    target.SetLocalRotation(from.localRotation());
}

}  // namespace

void CharaBody::Awake() {
    engine::CheckRequired(
        *this, ik && target_leftHand && target_rightHand && Pos_RPG_Aim_LH && Pos_RPG_Aim_RH && punchCol,
        "its IK rig, hand targets, rocket-launcher hand placements and fist collider");
    OnMessage("PunchCol", [this](std::string_view state) { PunchCol(state); });
    OnMessage("MeleeColState", [this](std::string_view state) { MeleeColState(state); });
    // The figure is looked up as the parent, which works during Awake because CharaSetter
    // instantiates the body directly under the figure's root. A body placed without a parent
    // simply registers nowhere.
    engine::Transform* figure = transform().parent();
    if (!figure) {
        return;
    }
    if (auto* ctrl = figure->gameObject().GetComponent<CharaCtrl>()) {
        ctrl->charaBody = this;
    }
}

void CharaBody::OnDestroy() {
    // The rig may already be gone when the whole body is torn down.
    if (!ik || !ik->aim.target) {
        return;
    }
    // The aim point is a separate root object made by CharaSetter, so destroying the body's
    // hierarchy would not remove it.
    engine::Destroy(ik->aim.target->gameObject());
}

void CharaBody::ChangeIKState(IKState ikState) {
    switch (ikState) {
        case IKState::None:
            SetIKWeight(0.0f, 0.0f);
            return;
        case IKState::Escape:
            SetIKWeight(1.0f, 1.0f);
            Place(*target_leftHand, kEscapeLeft);
            Place(*target_rightHand, kEscapeRight);
            return;
        case IKState::EquipSMG:
            // With the right weight at 0 the right hand follows the animation, so its target can
            // stay where the last preset put it.
            SetIKWeight(1.0f, 0.0f);
            Place(*target_leftHand, kSmgLeft);
            return;
        case IKState::AimRPG:
            SetIKWeight(1.0f, 1.0f);
            // Local values can be copied directly because the reference placements are siblings of
            // the hand targets and share their parent space.
            CopyLocal(*target_leftHand, *Pos_RPG_Aim_LH);
            CopyLocal(*target_rightHand, *Pos_RPG_Aim_RH);
            return;
    }
}

void CharaBody::SetIKWeight(float lh, float rh) {
    ik->leftHand.SetWeight(lh);
    ik->rightHand.SetWeight(rh);
}

void CharaBody::PunchCol(std::string_view state) {
    punchCol->SetEnabled(state == "active");
}

void CharaBody::MeleeColState(std::string_view state) {
    engine::Transform* figure = transform().parent();
    // The weapon is looked up at each event, so the collider switched is that of the model held at
    // that moment.
    auto* equipWeapon = figure ? figure->gameObject().GetComponent<EquipWeapon>() : nullptr;
    if (!equipWeapon || !equipWeapon->weaponModel) {
        return;
    }
    if (auto* col = equipWeapon->weaponModel->GetComponentInChildren<engine::Collider>(true)) {
        col->SetEnabled(state == "on");
    }
}

void CharaBody::ShowExclamation(float dur) {
    if (!exclamation || !ik->head) {
        return;
    }
    engine::GameObject& mark = engine::Instantiate(*exclamation, ik->head.get());
    engine::Destroy(mark, dur);
}

}  // namespace game
