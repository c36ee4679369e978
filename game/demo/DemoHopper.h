#pragma once
// Hops its object up and down on a timed routine, and reports each landing in the event log.

#include "engine/core/Behaviour.h"

namespace game {

class DemoHopper : public engine::Behaviour {
  public:
    float height = 1.0f;    // metres above the rest position at the top of a hop
    float interval = 1.0f;  // seconds between moves
    int hops = 0;

    void Start() override;
    void Inspect(engine::Inspector& out) const override;

  private:
    engine::Routine Hop();
};

}  // namespace game
