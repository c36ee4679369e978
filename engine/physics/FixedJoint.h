#pragma once
// FixedJoint: keeps the two bodies in the relative pose they had when the joint was made.

#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
  public:
    Kind kind() const override { return Kind::Fixed; }
};

}  // namespace engine
