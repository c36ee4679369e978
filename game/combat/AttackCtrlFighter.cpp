/*
 * Aims, turns and shoots for a fighter. Aim and UnAim flip the aiming flag on EquipWeapon, and
 * Update turns the body only while that flag is up. Attack fires one shot and may start serial
 * fire, which a timer ends. Single and serial impact points share one roll for hit, side and
 * height.
 */
#include "game/combat/AttackCtrlFighter.h"

#include "engine/anim/FullBodyIK.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/character/CharaCtrl.h"
#include "game/combat/EquipWeapon.h"
#include "game/foundation/TransMethod.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void AttackCtrlFighter::Awake() {
    AttackCtrl::Awake();
    engine::CheckRequired(*this, equipWeapon && charaCtrl, "the fighter's EquipWeapon and CharaCtrl");
}

void AttackCtrlFighter::Aim() {
    if (equipWeapon->aiming) {
        return;
    }
    equipWeapon->aiming = true;
    equipWeapon->Aim();
}

void AttackCtrlFighter::UnAim() {
    if (!equipWeapon->aiming) {
        return;
    }
    equipWeapon->aiming = false;
    equipWeapon->UnAim();
}

void AttackCtrlFighter::Attack() {
    equipWeapon->SingleShot(GetImapactPoint_First());
    TransMethod::EmitNoticeSphere(transform(), TransMethod::NOTICE_RADIUS);
    if (engine::Mathf::Approximately(equipWeapon->serialShotInterval, 0.0f)) {
        return;
    }
    equipWeapon->SerialShoot_Start();
    // An SMG burst lasts 0.81 to 1.21 seconds. A weapon with an interval but no BURSTS entry gets
    // a delay of 0.
    Invoke(
        "FinishSerialShoot", [this] { FinishSerialShoot(); }, BurstLength(equipWeapon->equipingId));
}

void AttackCtrlFighter::FinishSerialShoot() {
    equipWeapon->SerialShoot_End();
}

float AttackCtrlFighter::BurstLength(int id) {
    for (const Burst& burst : BURSTS) {
        if (burst.weaponId == id) {
            return engine::Random::Range(burst.min, burst.max) + BURST_PAD;
        }
    }
    return 0.0f;
}

Vector3 AttackCtrlFighter::GetAimTargetPos() {
    engine::GameObject* player = charaCtrl->player.get();
    if (!player) {
        return transform().position();
    }
    return player->transform().position() + Vector3(0.0f, AIM_HEIGHT, 0.0f);
}

Vector3 AttackCtrlFighter::AimIKTargetPos() {
    // Shots go by where the IK target is now; the computed chest point only stands in when there
    // is no target.
    engine::FullBodyIK* ik = equipWeapon->ik.get();
    if (ik && ik->aim.target) {
        return ik->aim.target->position();
    }
    return GetAimTargetPos();
}

Vector3 AttackCtrlFighter::GetImapactPoint_First() {
    float side = 0.0f;
    if (!TransMethod::IsHit(accuracy)) {
        side = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    }
    const Vector3 p = AimIKTargetPos() + transform().right() * (side * MISS_OFFSET);
    // Side is 0 for a hit and 1 for a miss to the right, so both go on to the head-height roll.
    if (side < 0.0f) {
        return p;
    }
    if (engine::Random::Range(0, HEAD_SHOT_ODDS) == 0) {
        return p + transform().up() * HEAD_RAISE;
    }
    return p;
}

Vector3 AttackCtrlFighter::GetImapactPoint_Serial() {
    return GetImapactPoint_First();
}

void AttackCtrlFighter::Update() {
    if (!equipWeapon->aiming || !charaCtrl->player) {
        return;
    }
    const Vector3 own = transform().position();
    Vector3 target = charaCtrl->player->transform().position();
    // Levelling the target to the fighter's own height keeps the look rotation free of tilt.
    target.y = own.y;
    const Vector3 d = target - own;
    // A player straight above or below leaves no direction to turn to.
    if (d.sqrMagnitude() < 1e-8f) {
        return;
    }
    if (Vector3::Angle(transform().forward(), d) <= TURN_CONE) {
        return;
    }
    const Quaternion look = Quaternion::LookRotation(d);
    // At 60 frames per second the factor is 3 / 60 = 0.05, so each frame covers a twentieth of the
    // remaining turn until the player is inside the cone.
    transform().SetRotation(
        Quaternion::Slerp(transform().rotation(), look, TURN_RATE * engine::Time::deltaTime));
}

}  // namespace game
