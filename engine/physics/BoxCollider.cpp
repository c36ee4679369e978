/*
 * Keeps a box's centre and size and turns them into a half-extent shape on request; each setter
 * marks the shape changed after storing.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Inspector.h"

namespace engine {

void BoxCollider::SetCenter(const Vector3& c) {
    center_ = c;
    MarkShapeChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
    size_ = Vector3::Max(s, Vector3::zero);
    MarkShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center_;
    // Clamped again because the constructor stores its size unchecked.
    s.halfExtents = Vector3::Max(size_, Vector3::zero) * 0.5f;
    return s;
}

void BoxCollider::Inspect(Inspector& out) const {
    Collider::Inspect(out);
    out.Field("center", center_);
    out.Field("size", size_);
}

}  // namespace engine
