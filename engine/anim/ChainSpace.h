#pragma once
// ChainSpace: the space a limb is solved in, the world or the frame of a transform above it. Values in
// a frame are worked out from the local values below that frame alone, so a limb that holds still
// within a moving car reads the same values, to the bit, whatever the car does.

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class ChainSpace {
  public:
    /// `frame`: a transform above every bone and target the solve reads; null: the world.
    explicit ChainSpace(const Transform* frame = nullptr) : frame_(frame) {}

    const Transform* frame() const { return frame_; }
    Vector3 Position(const Transform& t) const;
    Quaternion Rotation(const Transform& t) const;
    /// Sets the rotation of `bone` in this space.
    void SetRotation(Transform& bone, const Quaternion& rotation) const;
    /// Turns `bone` by `delta`, a rotation in this space.
    void Turn(Transform& bone, const Quaternion& delta) const { SetRotation(bone, delta * Rotation(bone)); }
    Vector3 Forward(const Transform& t) const { return Rotation(t) * Vector3::forward; }

  private:
    const Transform* frame_;
};

}  // namespace engine
