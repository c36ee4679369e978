#pragma once
// MeasureDistance: a readout for the scene editor: the straight-line distance from this object to
// the player, refreshed each frame.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class MeasureDistance : public engine::Behaviour {
  public:
    /// The object tagged "Player", found at start.
    engine::Ref<engine::Transform> player;
    /// Metres to the player (0 while there is none).
    float distance = 0.0f;

    void Update() override;

  protected:
    void Start() override;
};

}  // namespace game
