/*
 * Reads and sets transforms in the world or in a frame, composing local values up the parents
 * until the frame is met.
 */
#include "engine/anim/ChainSpace.h"

namespace engine {

Vector3 ChainSpace::Position(const Transform& t) const {
    if (!frame_) {
        return t.position();
    }
    if (&t == frame_) {
        return Vector3::zero;
    }
    // Level by level up to the frame, as the world position is worked out up to the root.
    Vector3 point = t.localPosition();
    // `t` must hang below the frame: only meeting the frame ends the walk.
    for (const Transform* q = t.parent(); q != frame_; q = q->parent()) {
        point = q->localPosition() + q->localRotation() * Vector3::Scale(q->localScale(), point);
    }
    return point;
}

Quaternion ChainSpace::Rotation(const Transform& t) const {
    if (!frame_) {
        return t.rotation();
    }
    if (&t == frame_) {
        return Quaternion::identity;
    }
    Quaternion rotation = t.localRotation();
    for (const Transform* q = t.parent(); q != frame_; q = q->parent()) {
        rotation = q->localRotation() * rotation;
    }
    return rotation;
}

void ChainSpace::SetRotation(Transform& bone, const Quaternion& rotation) const {
    if (!frame_) {
        bone.SetRotation(rotation);
        return;
    }
    // Takes out the parent's rotation: with the parent at 90 degrees about y and 120 wanted, the
    // bone stores 30.
    bone.SetLocalRotation(Quaternion::Inverse(Rotation(*bone.parent())) * rotation);
}

}  // namespace engine
