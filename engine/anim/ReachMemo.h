#pragma once
// ReachMemo: what a hand's reach (the two-bone solve of upper arm, lower arm and hand, and the turn of
// the hand toward its target) read and set the last time it ran. The reach reads only the local
// values of the hand and its ancestors up to the scene root (world positions and rotations are
// worked out from them, always the same way), the chest's world rotation (the elbow's hint), the
// target's world position and rotation and the weights. When all of these are the same to the bit,
// the solve would set the same local rotations again, so the memo sets them instead of solving: a
// driver's hands on the wheel of a car that stands still.

#include <array>
#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct IKPart;

class ReachMemo {
  public:
    /// What the reach reads, taken just before it runs. False when the hand does not hang under its
    /// lower arm and that under its upper arm, or hangs deeper than the memo holds: such a reach is
    /// always solved.
    struct Inputs {
        struct Link {
            const Transform* transform;
            Vector3 position;
            Quaternion rotation;
            Vector3 scale;
        };
        static constexpr std::size_t kMaxDepth = 16;
        std::array<Link, kMaxDepth> chain;  // the hand, then its ancestors up to the root
        std::size_t depth = 0;
        Quaternion chest;
        bool hasChest = false;
        const Transform* target = nullptr;
        Vector3 targetPosition;
        Quaternion targetRotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;

        bool Take(const IKPart& part, const Transform& upper, const Transform& lower, const Transform& hand,
                  const Transform* chestBone);
        bool operator==(const Inputs& other) const;
    };

    /// Whether `inputs` are those of the last reach kept.
    bool Matches(const Inputs& inputs) const { return valid_ && inputs == inputs_; }
    /// Keeps `inputs` and the local rotations the reach then set.
    void Keep(const Inputs& inputs, const Transform& upper, const Transform& lower, const Transform& hand);
    /// Sets the kept local rotations, in the order the reach sets them (the lower arm, the upper arm,
    /// the hand), so the transforms are marked changed exactly as a solve marks them.
    void Replay(Transform& upper, Transform& lower, Transform& hand) const;

  private:
    Inputs inputs_;
    Quaternion upper_;
    Quaternion lower_;
    Quaternion hand_;
    bool valid_ = false;
};

}  // namespace engine
