#pragma once
// Turns its object about the vertical axis at a steady rate.

#include "engine/core/Behaviour.h"

namespace game {

class DemoSpinner : public engine::Behaviour {
  public:
    float degreesPerSecond = 45.0f;

    void Update() override;
    void Inspect(engine::Inspector& out) const override;
};

}  // namespace game
