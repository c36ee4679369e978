#pragma once
// AutoDisappear: hides its object `duration` seconds after start (hidden, not destroyed).

#include "engine/core/Behaviour.h"

namespace game {

class AutoDisappear : public engine::Behaviour {
  public:
    /// Seconds of game time from start to hiding.
    float duration = 1.0f;

    /// Hides the object.
    void Disappear();

  protected:
    void Start() override;
};

}  // namespace game
