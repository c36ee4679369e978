#pragma once
// HingeJoint: one turning axis (`axis`), optionally limited to [minAngle, maxAngle] degrees measured
// from the pose at creation (elbows, knees, doors).

#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
  public:
    Kind kind() const override { return Kind::Hinge; }

    bool useLimits = false;
    float minAngle = -90.0f;  ///< degrees, >= -180
    float maxAngle = 90.0f;   ///< degrees, <= 180
};

}  // namespace engine
