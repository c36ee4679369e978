/*
 * Limits the inherited contact handling to a car that somebody drives and that is moving. The
 * attack source is derived from the body's state once at wake-up, so a later change of driver
 * reaches the attack records only after another SetSource call.
 */
#include "game/combat/DamagerVehicle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/vehicle/VehicleBody.h"
#include "game/vehicle/VehicleController.h"

namespace game {

void DamagerVehicle::Awake() {
    engine::Transform* parent = transform().parent();
    // A body assigned beforehand is kept. With neither that nor a parent carrying one, vehicleBody
    // stays empty and OnTriggerEnter ignores each contact.
    if (!vehicleBody && parent) {
        vehicleBody = parent->GetComponent<VehicleBody>();
    }
    SetSource();
}

void DamagerVehicle::SetSource() {
    if (!vehicleBody) {
        return;
    }
    if (vehicleBody->state == VehicleBody::State::Player) {
        source = Source::Player;
    } else if (vehicleBody->state == VehicleBody::State::NPC) {
        source = Source::NPC;
    }
}

bool DamagerVehicle::Stopping() const {
    engine::Transform* holder = vehicleBody ? vehicleBody->transform().parent() : nullptr;
    auto* controller = holder ? holder->GetComponent<VehicleController>() : nullptr;
    return !controller || engine::Mathf::Approximately(controller->currentSpeed, 0.0f);
}

void DamagerVehicle::OnTriggerEnter(engine::Collider& other) {
    if (!vehicleBody || &other.gameObject() == &vehicleBody->gameObject()) {
        return;
    }
    if (vehicleBody->state == VehicleBody::State::Free || Stopping()) {
        return;
    }
    Damager::OnTriggerEnter(other);
}

}  // namespace game
