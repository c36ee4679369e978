#pragma once
// ReachMemo: what a hand's reach (the two-bone solve of upper arm, lower arm and hand, and the turn of
// the hand toward its target) read and set the last time it ran. A reach in the frame of a transform
// above the body and the target (ChainSpace) reads only the local values of the hand, the target and
// their ancestors below that frame, and the weights. A reach in the world reads the local values of
// the hand and its ancestors up to the scene root (world positions and rotations are worked out from
// them, always the same way), the chest's world rotation (the elbow's hint), the target's world
// position and rotation and the weights. When all of these are the same to the bit, the solve would
// set the same local rotations again, so the memo sets them instead of solving: a driver's hands on
// the wheel of its car, wherever the car goes.

#include <array>
#include <cstddef>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct IKPart;

class ReachMemo {
  public:
    /// Takes what the reach reads now, just before it runs, in the frame of `frame` (null: the world); true
    /// when it is to the bit what the last kept reach read, so that Replay gives its result. A hand that does
    /// not hang under its lower arm and that under its upper arm, or hangs deeper than the memo holds, is
    /// never recalled.
    bool Recall(const Transform* frame, const IKPart& part, const Transform& upper, const Transform& lower,
                const Transform& hand, const Transform* chest);
    /// After a solve: keeps the local rotations it set, for the inputs the last Recall took.
    void Keep(const Transform& upper, const Transform& lower, const Transform& hand);
    /// Sets the kept local rotations, in the order the reach sets them (the lower arm, the upper arm,
    /// the hand), so the transforms are marked changed exactly as a solve marks them.
    void Replay(Transform& upper, Transform& lower, Transform& hand) const;

  private:
    // Everything the reach reads, compared bit for bit (plain floats, so that a copy or a comparison
    // is a block of memory).
    struct Link {
        const Transform* transform;
        float local[10];  // position, rotation, scale
    };
    struct Inputs {
        static constexpr std::size_t kMaxDepth = 24;
        std::size_t depth = 0;
        std::size_t handDepth = 0;
        const Transform* frame = nullptr;
        const Transform* chestBone = nullptr;
        const Transform* target = nullptr;
        float values[9] = {};  // the chest's world rotation, the target's world position, the weights
        Quaternion targetRotation;
        // The hand, then its ancestors below the frame (or up to the root); in a frame, then the target
        // and its ancestors below the frame.
        std::array<Link, kMaxDepth> chain;

        bool Take(const Transform* space, const IKPart& part, const Transform& hand, const Transform* chest);
        bool operator==(const Inputs& other) const;
        /// Adds `from` and its ancestors below `above` (null: up to the root).
        bool TakeChain(const Transform* from, const Transform* above);
        Inputs& operator=(const Inputs& other);
    };

    Inputs inputs_;
    bool takeable_ = false;  // the last Recall took every input
    bool kept_ = false;      // the rotations below belong to inputs_
    Quaternion upper_;
    Quaternion lower_;
    Quaternion hand_;
};

}  // namespace engine
