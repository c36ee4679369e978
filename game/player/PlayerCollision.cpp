/*
 * Switches the figure's parent between a vehicle and the scene root, with currentParent recording
 * the vehicle.
 */
#include "game/player/PlayerCollision.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerColliderHit.h"

namespace game {

void PlayerCollision::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("CarCeiling")) {
        return;
    }
    engine::Transform* vehicle = other.transform().parent();
    // Another roof volume of the vehicle already ridden changes nothing.
    if (!vehicle || currentParent == &vehicle->gameObject()) {
        return;
    }
    transform().SetParent(vehicle, true);
    currentParent = &vehicle->gameObject();
}

void PlayerCollision::OnControllerColliderHit(const engine::ControllerColliderHit& hit) {
    // Without a parent there is nothing to undo, so ordinary walking on the field stops here.
    if (!hit.gameObject().CompareTag("Field") || !transform().parent()) {
        return;
    }
    transform().SetParent(nullptr, true);
    currentParent = nullptr;
}

}  // namespace game
