#pragma once
// VehicleController: drives a car; sits on the parent of its VehicleBody.
//
// It holds the car's signed speed, which the car's damager reads to stay harmless while the car stands.

#include "engine/core/Component.h"

namespace game {

class VehicleController : public engine::Component {
  public:
    /// Signed speed along the car's forward axis, metres per second (negative reversing).
    float currentSpeed = 0.0f;
};

}  // namespace game
