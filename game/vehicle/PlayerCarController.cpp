/*
 * Moves the player's car through a capsule that carries the body and the player as children.
 * Activate must come before Update can run, since Update uses the body and its limits unchecked;
 * Deactivate undoes the attachment. In between, the pedal flags and the stick feed ChangeSpeed and
 * Steer each frame, and both work on the shared signed currentSpeed.
 */
#include "game/vehicle/PlayerCarController.h"

#include "engine/core/Assert.h"
#include "engine/core/Inspector.h"
#include "engine/core/Layers.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/ui/Joystick.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/VehicleStatus.h"

namespace game {

using engine::Mathf;

void PlayerCarController::Awake() {
    engine::Layers::Define(DRIVEN_LAYER, DRIVEN_LAYER_NAME);
    engine::Physics::IgnoreLayerCollision(DRIVEN_LAYER, DRIVEN_LAYER);
    gameObject().SetLayer(DRIVEN_LAYER);
    cc = GetComponent<engine::CharacterController>();
    engine::CheckRequired(*this, cc, "a CharacterController on its object");
}

void PlayerCarController::Activate(engine::Transform& body) {
    gameObject().SetActive(true);
    carBody = body.gameObject().GetComponent<CarBody>();
    vehicleStatus = body.gameObject().GetComponent<VehicleStatus>();
    ENGINE_ASSERT(carBody && vehicleStatus, "a drivable car has a CarBody and a VehicleStatus");
    // The mover would undo a direct placement of a live capsule.
    cc->SetEnabled(false);
    // The controller takes the body's pose before adopting it, so the two frames coincide. That is
    // why the seat's local pose can be given to the player unchanged, as long as the seat is a
    // direct child of the body.
    transform().SetPositionAndRotation(body.position(), body.rotation());
    cc->SetEnabled(true);
    body.SetParent(&transform(), true);
    player->SetParent(&transform(), true);
    player->SetLocalPosition(carBody->sitPos->localPosition());
    player->SetLocalEulerAngles(carBody->sitPos->localEulerAngles());
    // The old layer is saved before it is overwritten, because Deactivate puts it back.
    bodyLayer_ = body.gameObject().layer();
    SetBodyLayer(DRIVEN_LAYER);
}

// The children are detached before the object is switched off, or they would go inactive with it.
// The body may already be gone; the player is released either way.
void PlayerCarController::Deactivate() {
    Reset();
    if (carBody) {
        SetBodyLayer(bodyLayer_);
        carBody->transform().SetParent(nullptr, true);
    }
    player->SetParent(nullptr, true);
    carBody = nullptr;
    vehicleStatus = nullptr;
    gameObject().SetActive(false);
}

void PlayerCarController::SetBodyLayer(int layer) {
    carBody->gameObject().SetLayer(layer);
}

void PlayerCarController::Reset() {
    currentSpeed = 0.0f;
    acceling = false;
    braking = false;
}

void PlayerCarController::Update() {
    const float dt = engine::Time::deltaTime;
    ChangeSpeed(dt);
    currentSpeed =
        Mathf::Clamp(currentSpeed, -vehicleStatus->speed_player_max_bwd, vehicleStatus->speed_player_max_fwd);
    cc->SimpleMove(transform().forward() * (currentSpeed * SPEED_UNIT_SECONDS));
    const float h = dirStick ? dirStick->Horizontal() : 0.0f;
    Steer(h, dt);
    carBody->SteerWheels(h * WHEEL_STEER_MAX, 2);
    if (!Mathf::Approximately(currentSpeed, 0.0f)) {
        carBody->SpinWheels(currentSpeed * wheelSpeedFactor * dt);
    }
}

// With the default settings and a dt of 0.02, accelerating forward adds 8 units, while braking
// from 300 takes off 24 and leaves 276. Braking from 10 gives -14, straight into reverse.
// Accelerating wins when both pedals are held. Coasting loses 2 and stops exactly at 0, which the
// exact comparison in Steer relies on.
void PlayerCarController::ChangeSpeed(float dt) {
    const float against = dt * accelSpeed * static_cast<float>(reversePower);
    if (acceling || engine::Input::GetKey("c")) {
        currentSpeed += currentSpeed < 0.0f ? against : accelSpeed * dt;
    } else if (braking || engine::Input::GetKey("x")) {
        currentSpeed -= currentSpeed > 0.0f ? against : accelSpeed * dt;
    } else {
        currentSpeed = Mathf::MoveTowards(currentSpeed, 0.0f, COAST_DECEL * dt);
    }
}

void PlayerCarController::Steer(float h, float dt) {
    if (currentSpeed == 0.0f) {
        return;
    }
    const float turn = h * vehicleStatus->rotSpeed_player * dt;
    transform().Rotate({0.0f, currentSpeed > 0.0f ? turn : -turn, 0.0f});
}

void PlayerCarController::Inspect(engine::Inspector& out) const {
    out.Field("currentSpeed", currentSpeed);
    out.Field("acceling", acceling);
    out.Field("braking", braking);
}

}  // namespace game
