#pragma once
// CharacterJoint: a ball joint with a cone limit for ragdoll shoulders, hips and necks. `axis` is the
// twist axis (along the limb); the limb may swing away from it by up to swing1Limit / swing2Limit
// degrees and twist around it by up to twistLimit degrees either way.

#include "engine/physics/Joint.h"

namespace engine {

class CharacterJoint : public Joint {
  public:
    Kind kind() const override { return Kind::Character; }

    float swing1Limit = 40.0f;  ///< degrees, 0..180
    float swing2Limit = 40.0f;  ///< degrees, 0..180
    float twistLimit = 30.0f;   ///< degrees, 0..180
};

}  // namespace engine
