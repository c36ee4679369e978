/*
 * Runs walking, falling and postures from one pass per frame: keys, direction, horizontal
 * velocity, gravity, the move, the ground check, then facing. movePower carries the velocity
 * between frames; x and z are rewritten from the input, while y builds up through gravity and is
 * set by jumps and landings. The posture flags choose the speed limit, the capsule and the
 * animation. The button handlers change only this state, and the motion itself follows in Update.
 */
#include "game/player/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Input.h"
#include "engine/ui/Joystick.h"
#include "game/character/CharaAnim.h"
#include "game/character/CharaSE.h"
#include "game/combat/AttackedData.h"
#include "game/combat/EquipWeapon.h"
#include "game/player/ActionBtn.h"
#include "game/player/PlayerStatus.h"

namespace game {

using engine::Quaternion;
using engine::Time;
using engine::Vector3;

namespace {
/// Turn rates of the body, as slerp factors per second.
constexpr float kAimTurnRate = 20.0f;
constexpr float kMoveTurnRate = 6.0f;
/// Life taken by a fall over HEIGHT_DAMAGE and over HEIGHT_DIE.
constexpr float kFallDamage = 20.0f;
constexpr float kFallDeath = 100.0f;
}  // namespace

void PlayerController::Awake() {
    CharaCtrl::Awake();
    playerStatus = GetComponent<PlayerStatus>();
    equipWeapon = GetComponent<EquipWeapon>();
    charaSE = GetComponent<CharaSE>();
    if (!cc) {
        cc = GetComponent<engine::CharacterController>();
    }
    engine::CheckRequired(
        *this, cc && charaAnim && playerStatus && equipWeapon && charaSE && mainCam,
        "the figure's CharacterController, CharaAnim, PlayerStatus, EquipWeapon, CharaSE and "
        "the main camera");
    // Read before any crouch alters the capsule, since SetStandingCapsule restores these two
    // values.
    colliderCenterY = cc->center().y;
    colliderH = cc->height();
}

// [SECTION] the frame

void PlayerController::Update() {
    ReadKeyboard();
    const Vector3 camForward = CameraForward();
    UpdateDirection(camForward);
    UpdateHorizontalVelocity();

    const float dt = Time::deltaTime;
    // Applied on the ground too. Land zeroes y on each grounded frame, so a standing figure moves
    // down by a small step that presses it against the ground.
    movePower.y -= gravity * dt;
    cc->Move(movePower * dt);

    if (cc->isGrounded()) {
        Land();
    } else if (!falling) {
        // Only the first airborne frame records the height, so a fall is measured from near the
        // take-off and not from the peak. A jump from 10 m that lands at 0 m counts as about 10 m,
        // however high it rose.
        falling = true;
        fallStartPosY = transform().position().y;
    }
    UpdateFacing(camForward);
}

void PlayerController::ReadKeyboard() {
    if (engine::Input::GetKeyDown("s")) {
        SprintBtnDown();
    }
    if (engine::Input::GetKeyUp("s")) {
        SprintBtnUp();
    }
    if (engine::Input::GetKeyDown(JUMP_KEY)) {
        Jump();
    }
}

Vector3 PlayerController::CameraForward() const {
    Vector3 f = mainCam->transform().forward();
    // With the height dropped and the length restored to 1, looking up or down does not slow the
    // walk.
    f.y = 0.0f;
    return f.normalized();
}

void PlayerController::UpdateDirection(const Vector3& camForward) {
    if (sprinting) {
        moveDirection = camForward;  // the stick is ignored: run where the camera looks
        return;
    }
    const float h = leftStick ? leftStick->Horizontal() : 0.0f;
    const float v = leftStick ? leftStick->Vertical() : 0.0f;
    // The stick's deflection stays in the length: h = 0 and v = 0.5 give a vector of length 0.5
    // and so half the speed limit.
    moveDirection = camForward * v + mainCam->transform().right() * h;
}

void PlayerController::UpdateHorizontalVelocity() {
    // A jump out of a crouch keeps `crouching` set, so the crouch limit also holds in the air.
    const float limit = sprinting ? sprintSpeed : crouching ? crouchSpeedLimit : speed;
    movePower.x = limit * moveDirection.x;
    movePower.z = limit * moveDirection.z;
    // Fed in every posture, so a sprint from a standstill runs at full speed in its pose too.
    charaAnim->SetSpeed(moveDirection.magnitude());
}

void PlayerController::Land() {
    movePower.y = 0.0f;
    if (falling) {
        falling = false;
        // Landing higher than the start gives a negative drop, which costs nothing.
        const float damage = FallDamage(fallStartPosY - transform().position().y);
        // A fall is the player's own doing: no hit point, no launch position.
        if (damage > 0.0f) {
            playerStatus->Attacked(AttackedData(Damager::Source::Player, damage));
        }
    }
    // Walking off a ledge sets no `jumping`, so it ends without the step sound or a posture
    // change.
    if (jumping) {
        jumping = false;
        charaSE->Play(CharaSE::STEP);
        ChangePosture();
    }
}

void PlayerController::UpdateFacing(const Vector3& camForward) {
    const float dt = Time::deltaTime;
    engine::Transform& self = transform();
    if (equipWeapon->aiming) {
        // At 0.02 s a frame the factor is 0.4 here and 0.12 for the movement turn below, so aiming
        // swings the body round much faster.
        self.SetRotation(
            Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(camForward), kAimTurnRate * dt));
    } else if (moveDirection != Vector3::zero) {
        // Reached only with a non-zero direction, as a zero vector gives no facing; a figure at
        // rest keeps the way it looks.
        self.SetRotation(
            Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(moveDirection), kMoveTurnRate * dt));
    }
}

float PlayerController::FallDamage(float drop) {
    // The larger limit comes first, or a drop of 50 m would stop at the 15 m test and cost only
    // 20. Both tests are strict: exactly 15 m costs nothing and exactly 40 m costs 20.
    if (drop > HEIGHT_DIE) {
        return kFallDeath;
    }
    if (drop > HEIGHT_DAMAGE) {
        return kFallDamage;
    }
    return 0.0f;
}

// [SECTION] postures

void PlayerController::SprintBtnDown() {
    if (jumping) {
        return;
    }
    if (crouching) {
        crouching = false;
        // This path does not go through ChangePosture, whose sprint branch leaves the capsule
        // alone, so the crouched capsule has to be undone here.
        SetStandingCapsule();
    }
    sprinting = true;
    charaAnim->SetAnim(CharaAnim::SPRINT);
}

void PlayerController::SprintBtnUp() {
    // A release can arrive without a sprint, for example when the press was ignored during a jump.
    // Going on would put the standing animation on a crouching figure.
    if (!sprinting) {
        return;
    }
    sprinting = false;
    // A jump keeps its animation until landing, where ChangePosture picks the posture.
    if (!jumping) {
        charaAnim->SetAnim(CharaAnim::STAND);
    }
}

void PlayerController::Jump() {
    if (jumping) {
        return;
    }
    jumping = true;
    // Replaces the vertical speed instead of adding to it, so the strength of a jump does not
    // depend on the speed before it.
    movePower.y = jumpSpeed;
    charaAnim->SetAnim(CharaAnim::JUMP);
    // Jump with the standing capsule; `crouching` stays set so the figure lands back in the crouch.
    if (crouching) {
        SetStandingCapsule();
    }
}

void PlayerController::CrouchBtn() {
    if (sprinting) {
        return;
    }
    crouching = !crouching;
    if (!jumping) {
        ChangePosture();
    }
}

void PlayerController::ChangePosture() {
    // No capsule change is needed: sprinting starts with the standing one, and CrouchBtn is
    // refused until it ends.
    if (sprinting) {
        charaAnim->SetAnim(CharaAnim::SPRINT);
    } else if (crouching) {
        SetCrouchingCapsule();
        charaAnim->SetAnim(CharaAnim::CROUCH);
    } else {
        SetStandingCapsule();
        charaAnim->SetAnim(CharaAnim::STAND);
    }
}

void PlayerController::SetStandingCapsule() {
    cc->SetCenter({0.0f, colliderCenterY, 0.0f});
    cc->SetHeight(colliderH);
}

void PlayerController::SetCrouchingCapsule() {
    // Centre and height belong together: 0.55 - 1.1 / 2 = 0 puts the capsule's bottom at the
    // figure's origin, so crouching lowers the top and not the feet.
    cc->SetCenter({0.0f, CROUCH_CENTER_Y, 0.0f});
    cc->SetHeight(CROUCH_HEIGHT);
}

// [SECTION] warp

void PlayerController::Warp(const Vector3& pos) {
    // The mover would undo a direct move of a live capsule: switch it off around the move.
    cc->SetEnabled(false);
    transform().SetPosition(pos);
    cc->SetEnabled(true);
    // Drops the old starting height. Otherwise a warp down from 50 m in mid-fall would count as a
    // deadly drop at the next landing. If the new place is in the air, the next Update starts
    // measuring from there.
    falling = false;
    if (actionBtn) {
        actionBtn->Close();
    }
}

void PlayerController::Inspect(engine::Inspector& out) const {
    out.Field("movePower", movePower);
    out.Field("jumping", jumping);
    out.Field("crouching", crouching);
    out.Field("sprinting", sprinting);
    out.Field("falling", falling);
    out.Field("fallStartPosY", fallStartPosY);
}

}  // namespace game
