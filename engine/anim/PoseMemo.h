#pragma once
// PoseMemo: for each bone of one body, the Euler angles the animation pose last gave it and the local
// rotation they came to, kept between frames by whoever poses the body. Most bones hold their angles
// from frame to frame (a seated figure's legs, a walker's elbows, every bone of a still pose), so they
// take the kept rotation instead of a sine and cosine per axis and a normalisation.

#include <array>

#include "engine/anim/HumanoidSkeleton.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class PoseMemo {
  public:
    /// The local rotation of `bone` for Euler angles `degrees`: to the bit
    /// Quaternion::Euler(degrees).normalized(), the rotation Transform::SetLocalRotation would store.
    const Quaternion& Rotation(HumanoidSkeleton::Bone bone, const Vector3& degrees);

  private:
    struct Entry {
        Vector3 degrees;  // compared bit for bit
        Quaternion rotation;
        bool kept = false;
    };
    std::array<Entry, HumanoidSkeleton::kBoneCount> entries_;
};

}  // namespace engine
