#pragma once
// VehicleController: drives a car; sits on the parent of its VehicleBody.
//
// This is the first part of the class: the signed speed, which a car's damager reads to stay
// harmless while the car stands. Steering, throttle and the wheels join it with the driving.

#include "engine/core/Component.h"

namespace game {

class VehicleController : public engine::Component {
  public:
    /// Signed speed along the car's forward axis, metres per second (negative reversing).
    float currentSpeed = 0.0f;
};

}  // namespace game
