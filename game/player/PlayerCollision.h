#pragma once
// PlayerCollision: lets the player ride on a vehicle's roof. Entering a roof volume (a trigger tagged
// "CarCeiling" under the vehicle) makes the figure a child of that vehicle, so it moves with it;
// touching the ground ("Field") while riding puts it back at the scene root.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerCollision : public engine::Behaviour {
  public:
    /// The vehicle object the figure rides on now, or none.
    engine::Ref<engine::GameObject> currentParent;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;
};

}  // namespace game
