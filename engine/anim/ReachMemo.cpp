#include "engine/anim/ReachMemo.h"

#include "engine/anim/FullBodyIK.h"

namespace engine {

namespace {
bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}  // namespace

bool ReachMemo::Inputs::Take(const IKPart& part, const Transform& upper, const Transform& lower,
                             const Transform& hand, const Transform* chestBone) {
    if (hand.parent() != &lower || lower.parent() != &upper) {
        return false;
    }
    depth = 0;
    for (const Transform* t = &hand; t; t = t->parent()) {
        if (depth == kMaxDepth) {
            return false;
        }
        chain[depth++] = {t, t->localPosition(), t->localRotation(), t->localScale()};
    }
    hasChest = chestBone != nullptr;
    chest = hasChest ? chestBone->rotation() : Quaternion::identity;
    target = part.target.get();
    targetPosition = part.TargetPosition();
    positionWeight = part.positionWeight;
    rotationWeight = part.rotationWeight;
    targetRotation = target && rotationWeight > 0.0f ? target->rotation() : Quaternion::identity;
    return true;
}

bool ReachMemo::Inputs::operator==(const Inputs& other) const {
    if (depth != other.depth || hasChest != other.hasChest || target != other.target ||
        positionWeight != other.positionWeight || rotationWeight != other.rotationWeight ||
        !Same(targetPosition, other.targetPosition) || !Same(targetRotation, other.targetRotation) ||
        !Same(chest, other.chest)) {
        return false;
    }
    // From the root down: a moving vehicle or body differs high up, so a miss is found early.
    for (std::size_t i = depth; i-- > 0;) {
        const Link& a = chain[i];
        const Link& b = other.chain[i];
        if (a.transform != b.transform || !Same(a.position, b.position) || !Same(a.rotation, b.rotation) ||
            !Same(a.scale, b.scale)) {
            return false;
        }
    }
    return true;
}

void ReachMemo::Keep(const Inputs& inputs, const Transform& upper, const Transform& lower,
                     const Transform& hand) {
    inputs_ = inputs;
    upper_ = upper.localRotation();
    lower_ = lower.localRotation();
    hand_ = hand.localRotation();
    valid_ = true;
}

void ReachMemo::Replay(Transform& upper, Transform& lower, Transform& hand) const {
    lower.RestoreLocalRotation(lower_);
    upper.RestoreLocalRotation(upper_);
    hand.RestoreLocalRotation(hand_);
}

}  // namespace engine
