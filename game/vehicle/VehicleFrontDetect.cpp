/*
 * Start resolves two links up the hierarchy, from this object's parent to the body and from the
 * body's parent to the controller. OnTriggerEnter then turns contact with another car body into a
 * write to that controller's currentSpeed, chosen by the other body's state. Slowing behind
 * traffic also schedules ResetSpeed.
 */
#include "game/vehicle/VehicleFrontDetect.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProgrammerError.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/vehicle/NPCarController.h"
#include "game/vehicle/VehicleBody.h"

namespace game {

namespace {
template <class T>
T* OnParentOf(const engine::Transform& t) {
    engine::Transform* parent = t.parent();
    return parent ? parent->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

void VehicleFrontDetect::Start() {
    vehicleBody = OnParentOf<VehicleBody>(transform());
    engine::CheckRequired(*this, vehicleBody, "the VehicleBody it sits under");
    // This path leaves npCarController unset, which is why OnTriggerEnter tests it first.
    if (vehicleBody->state != VehicleBody::State::NPC) {
        engine::Destroy(gameObject());
        return;
    }
    npCarController = OnParentOf<NPCarController>(vehicleBody->transform());
    engine::CheckRequired(*this, npCarController, "its traffic body's NPCarController");
}

void VehicleFrontDetect::OnTriggerEnter(engine::Collider& other) {
    if (!npCarController || !other.gameObject().CompareTag("VehicleBody")) {
        return;
    }
    auto* ahead = other.gameObject().GetComponent<VehicleBody>();
    // Without the second test, contact with the car's own body would cut its speed to two thirds
    // of itself.
    if (!ahead || ahead == vehicleBody.get()) {
        return;
    }
    switch (ahead->state) {
        case VehicleBody::State::NPC:
            if (auto* aheadDriver = OnParentOf<NPCarController>(ahead->transform())) {
                // A car ahead doing 9 gives 2 * 9 / 3 = 6, read once at contact.
                npCarController->currentSpeed = 2.0f * aheadDriver->currentSpeed / 3.0f;
                Invoke(
                    "ResetSpeed", [this] { ResetSpeed(); }, RESET_SECONDS);
            }
            break;
        case VehicleBody::State::Free:
            npCarController->currentSpeed = 0.0f;
            break;
        case VehicleBody::State::Player:
            break;
    }
}

void VehicleFrontDetect::ResetSpeed() {
    npCarController->SetSpeed();
}

}  // namespace game
