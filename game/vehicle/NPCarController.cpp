/*
 * Drives a traffic car from waypoint to waypoint. Trigger contacts choose the target, and each
 * physics step moves the holder toward it, turning the car and animating its wheels. The cruising
 * speed is drawn in Start and kept until SetSpeed is called again.
 */
#include "game/vehicle/NPCarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "game/npc/WP.h"
#include "game/vehicle/CarBody.h"
#include "game/vehicle/VehicleStatus.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void NPCarController::Start() {
    engine::CheckRequired(*this, carBody, "its car body (handed over by the traffic generator)");
    vehicleStatus = carBody->GetComponent<VehicleStatus>();
    engine::CheckRequired(*this, vehicleStatus, "its car body's VehicleStatus");
    SetSpeed();
}

void NPCarController::SetSpeed() {
    currentSpeed = engine::Random::Range(vehicleStatus->speed_npc_min, vehicleStatus->speed_npc_max);
}

// While a target is set, other waypoints touched on the way are ignored, so crossing routes do not
// divert the car. If the next waypoint comes back null, the car stands until it enters a car
// waypoint's trigger.
void NPCarController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(WP::CAR_TAG)) {
        return;
    }
    if (target && target.get() != &other.transform()) {
        return;
    }
    if (auto* wp = other.gameObject().GetComponent<WP>()) {
        target = wp->GetNextWP_Random();
    }
}

void NPCarController::FixedUpdate() {
    if (target) {
        Drive(engine::Time::fixedDeltaTime);
    }
}

// At 10 m/s and a dt of 0.02 the step is 0.2 m, and MoveTowards stops at the goal rather than
// passing it. With speed_rot 1 the slerp closes 2% of the heading error per step: 1.8 of 90
// degrees.
void NPCarController::Drive(float dt) {
    engine::Transform& self = transform();
    const Vector3 goal = target->position();
    const Vector3 next = Vector3::MoveTowards(self.position(), goal, currentSpeed * dt);
    const Vector3 d = goal - next;
    const float a = Vector3::SignedAngle(d, self.forward(), Vector3::up);
    // On the goal itself d is zero and gives LookRotation no direction, so the heading is kept.
    const bool turning = !Mathf::Approximately(a, 0.0f) && d != Vector3::zero;
    if (turning) {
        // Place and turn together: one change of the car (and everything in it) instead of two.
        self.SetPositionAndRotation(
            next,
            engine::Quaternion::Slerp(self.rotation(), engine::Quaternion::LookRotation(d), speed_rot * dt));
    } else {
        self.SetPosition(next);
    }
    if (Mathf::Approximately(currentSpeed, 0.0f)) {
        return;
    }
    carBody->SpinWheels(WHEEL_SPIN_SPEED * dt);
    if (turning) {
        carBody->SteerWheels(-WHEEL_STEER_FACTOR * a);
    }
}

void NPCarController::Inspect(engine::Inspector& out) const {
    out.Field("currentSpeed", currentSpeed);
    out.Field("target", target ? target->gameObject().name : std::string());
}

}  // namespace game
