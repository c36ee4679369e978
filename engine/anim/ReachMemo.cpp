/*
 * Snapshots what a hand's reach is about to read, compares it with the snapshot of the last kept
 * reach, and on a match puts back the rotations that reach ended with. Recall comes first; true is
 * followed by Replay, false by the solve and then Keep. Keep relies on the snapshot and flag the
 * latest Recall left, so no other Recall on the same memo may come between them.
 */
#include "engine/anim/ReachMemo.h"

#include <cstring>

#include "engine/anim/FullBodyIK.h"

namespace engine {

namespace {
// The floats of a value as a block (a value is its floats and nothing else).
static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Quaternion) == 4 * sizeof(float));
void Put(float* to, const Vector3& v) {
    std::memcpy(to, &v, sizeof v);
}
void Put(float* to, const Quaternion& q) {
    std::memcpy(to, &q, sizeof q);
}
}  // namespace

// Appends after the links already taken. The walk ends only at `above`, which must be null or an
// ancestor of `from`; a chain that would need a 25th link gives false.
bool ReachMemo::Inputs::TakeChain(const Transform* from, const Transform* above) {
    for (const Transform* t = from; t != above; t = t->parent()) {
        if (depth == kMaxDepth) {
            return false;
        }
        Link& link = chain[depth++];
        link.transform = t;
        Put(link.local, t->localPosition());
        Put(link.local + 3, t->localRotation());
        Put(link.local + 7, t->localScale());
    }
    return true;
}

bool ReachMemo::Inputs::Take(const Transform* space, const IKPart& part, const Transform& hand,
                             const Transform* chest) {
    depth = 0;
    frame = space;
    chestBone = chest;
    target = part.target.get();
    if (!TakeChain(&hand, frame)) {
        return false;
    }
    // Marks where the target's links begin: 5 links for the hand and 3 for the target give
    // handDepth 5 and depth 8.
    handDepth = depth;
    values[7] = part.positionWeight;
    values[8] = part.rotationWeight;
    if (frame) {
        // Everything else the reach reads is below the frame.
        Put(values, Quaternion::identity);
        Put(values + 4, Vector3::zero);
        targetRotation = Quaternion::identity;
        return TakeChain(target, frame);
    }
    Put(values, chest ? chest->rotation() : Quaternion::identity);
    Put(values + 4, part.TargetPosition());
    // Without rotation weight the target's turning is left out, so it cannot spoil a match.
    targetRotation = target && part.rotationWeight > 0.0f ? target->rotation() : Quaternion::identity;
    return true;
}

bool ReachMemo::Inputs::operator==(const Inputs& other) const {
    // Depth is compared first because it bounds the block compared last; links past it are not
    // part of the snapshot.
    return depth == other.depth && handDepth == other.handDepth && frame == other.frame &&
           chestBone == other.chestBone && target == other.target &&
           std::memcmp(values, other.values, sizeof values) == 0 &&
           std::memcmp(&targetRotation, &other.targetRotation, sizeof targetRotation) == 0 &&
           std::memcmp(chain.data(), other.chain.data(), depth * sizeof(Link)) == 0;
}

ReachMemo::Inputs& ReachMemo::Inputs::operator=(const Inputs& other) {
    // Only the links in use.
    depth = other.depth;
    handDepth = other.handDepth;
    frame = other.frame;
    chestBone = other.chestBone;
    target = other.target;
    std::memcpy(values, other.values, sizeof values);
    targetRotation = other.targetRotation;
    std::memcpy(chain.data(), other.chain.data(), depth * sizeof(Link));
    return *this;
}

bool ReachMemo::Recall(const Transform* frame, const IKPart& part, const Transform& upper,
                       const Transform& lower, const Transform& hand, const Transform* chest) {
    Inputs now;
    takeable_ = hand.parent() == &lower && lower.parent() == &upper && now.Take(frame, part, hand, chest);
    const bool same = takeable_ && kept_ && now == inputs_;
    if (!same) {
        kept_ = false;  // the inputs now held are not those of the kept rotations
        if (takeable_) {
            // Stored before the solve, since the arm's own local rotations are among the inputs
            // and the solve overwrites them.
            inputs_ = now;
        }
    }
    return same;
}

void ReachMemo::Keep(const Transform& upper, const Transform& lower, const Transform& hand) {
    // Rotations from a reach whose inputs could not be taken stay unmarked, so the next Recall
    // cannot match them.
    kept_ = takeable_;
    upper_ = upper.localRotation();
    lower_ = lower.localRotation();
    hand_ = hand.localRotation();
}

void ReachMemo::Replay(Transform& upper, Transform& lower, Transform& hand) const {
    lower.RestoreLocalRotation(lower_);
    upper.RestoreLocalRotation(upper_);
    hand.RestoreLocalRotation(hand_);
}

}  // namespace engine
