/*
 * SetEquipPosRot picks the resting pose for the place where the weapon is carried; AimPos and
 * EquipPos then switch the model between the aim pose and that one.
 */
#include "game/combat/WeaponModel.h"

#include "engine/anim/FullBodyIK.h"
#include "engine/core/Inspector.h"
#include "engine/math/Quaternion.h"

namespace game {

void WeaponModel::SetEquipPosRot(EquipPlace ep) {
    equipPlace = ep;
    // The current local pose becomes the hand pose, so call this while the model rests in the
    // hand; after AimPos it would record the aim pose instead.
    equipPos_hand = transform().localPosition();
    equipRot_hand = transform().localRotation().eulerAngles();
    const bool back = ep == EquipPlace::Back;
    // For Back the hand pose is still recorded, but EquipPos will use the back values.
    equipPos = back ? equipPos_back : equipPos_hand;
    equipRot = back ? equipRot_back : equipRot_hand;
}

void WeaponModel::AimPos() {
    SetPosRot(aimPos, aimRot);
}

void WeaponModel::EquipPos() {
    SetPosRot(equipPos, equipRot);
}

void WeaponModel::SetPosRot(const engine::Vector3& pos, const engine::Vector3& rot) {
    transform().SetLocalPosition(pos);
    transform().SetLocalRotation(engine::Quaternion::Euler(rot));
}

void WeaponModel::GiveAimTo(engine::FullBodyIK& ik) const {
    ik.aimTransform = aimTransform;
    ik.aimReach = aimReach;
    ik.aimSupport = supportGrip;
}

void WeaponModel::Inspect(engine::Inspector& out) const {
    out.Field("equipPlace", equipPlace == EquipPlace::Back ? "Back" : "Hand");
    out.Field("serialShotInterval", serialShotInterval);
    out.Field("waitTime", waitTime);
    out.Field("recoilAmount", recoilAmount);
}

}  // namespace game
