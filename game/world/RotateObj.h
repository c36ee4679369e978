#pragma once
// RotateObj: turns its object about one of its own axes at a steady speed (scenery, pick-ups).

#include "engine/core/Behaviour.h"

namespace game {

class RotateObj : public engine::Behaviour {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    Axis axis = Axis::Y;
    /// Degrees per second of game time (negative turns the other way).
    float rotSpeed = 90.0f;

    void Update() override;
};

}  // namespace game
