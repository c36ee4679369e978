/*
 * Holds a capsule's dimensions and builds its shape description on demand. Setters store a value
 * and then mark the shape changed; limits that involve two fields wait until shape().
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Inspector.h"
#include "engine/core/Log.h"

namespace engine {

void CapsuleCollider::SetCenter(const Vector3& c) {
    center_ = c;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = Mathf::Max(r, 0.0f);
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = Mathf::Max(h, 0.0f);
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '", gameObject().name, "': direction must be 0, 1 or 2 (got ", axis,
                   ")");
        // A refused axis keeps the old direction and marks nothing changed.
        return;
    }
    direction_ = axis;
    MarkShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center_;
    s.radius = Mathf::Max(radius_, 0.0f);
    // Radius 0.5 with height 0.6 yields 1.0 here, while height_ itself stays 0.6.
    s.height = Mathf::Max(height_, 2.0f * s.radius);
    // The constructor takes any direction, so a bad one falls back to y.
    s.axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
    return s;
}

void CapsuleCollider::Inspect(Inspector& out) const {
    Collider::Inspect(out);
    out.Field("center", center_);
    out.Field("radius", radius_);
    out.Field("height", height_);
    out.Field("direction", direction_);
}

}  // namespace engine
