#pragma once
// Physic: marks a thing whose rigid body rests kinematic (fixed) until a bullet, a melee hit or an
// explosion reaches it; the damage then switches the body to dynamic so it reacts to the push.

#include "engine/core/Component.h"

namespace game {

class Physic : public engine::Component {
  public:
    /// Hits make the rigid body dynamic.
    bool damageToPhysics = false;
};

}  // namespace game
