#pragma once
// VehicleController: what drives a car, on the parent of its VehicleBody (the player's car
// controller or a traffic holder). The camera, the engine sound and the car's damager read its
// signed speed; the player's car and traffic each give it their own unit (see the subclasses).

#include "engine/core/Behaviour.h"

namespace game {

class VehicleController : public engine::Behaviour {
  public:
    /// Signed speed along the car's forward axis (negative reversing); 0 at rest.
    float currentSpeed = 0.0f;
};

}  // namespace game
