/*
 * Describes a sphere to the physics code through shape(), and marks the shape changed whenever a
 * setter alters it.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Inspector.h"

namespace engine {

void SphereCollider::SetCenter(const Vector3& c) {
    center_ = c;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    radius_ = Mathf::Max(r, 0.0f);
    MarkShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center_;
    // Clamped again because the constructor stores its radius unchecked, unlike SetRadius.
    s.radius = Mathf::Max(radius_, 0.0f);
    return s;
}

void SphereCollider::Inspect(Inspector& out) const {
    Collider::Inspect(out);
    out.Field("center", center_);
    out.Field("radius", radius_);
}

}  // namespace engine
