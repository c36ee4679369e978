#pragma once
// DelayDestroy: destroys its object `destroyTime` seconds after start (effects, sounds).

#include "engine/core/Behaviour.h"

namespace game {

class DelayDestroy : public engine::Behaviour {
  public:
    /// Seconds of game time from start to destruction.
    float destroyTime = 1.0f;

  protected:
    void Start() override;
};

}  // namespace game
