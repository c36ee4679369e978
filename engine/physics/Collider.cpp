/*
 * Combines a collider's local shape with its transform to answer world-space questions: centre,
 * rotation, scaled size, bounds and nearest points. These are computed afresh on each call, so
 * they follow the transform without waiting for the physics world. Enabling and disabling add and
 * remove the collider there, while the setters only flag its proxy as pending and leave the
 * rebuild to the world. bounds() and ClosestPoint() both start from ScaledShape(), WorldCenter()
 * and WorldRotation(), so the two agree on how an upright shape ignores rotation.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Closest point to p on the segment a-b.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // A capsule no taller than its two caps has a zero-length segment; returning an end here
    // avoids dividing by zero and makes it act as a sphere.
    if (len2 < 1e-12f) {
        return a;
    }
    const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

Vector3 ClosestOnSphere(const Vector3& centre, float r, const Vector3& p) {
    const Vector3 d = p - centre;
    const float len = d.magnitude();
    // Besides keeping inside points unchanged, this catches a point exactly at the centre, where r
    // / len would divide by zero.
    if (len <= r) {
        return p;
    }
    return centre + d * (r / len);
}

// Half of the capsule's inner segment, in world space.
Vector3 CapsuleHalfSegment(const ColliderShape& s, const Quaternion& rot) {
    Vector3 axis;
    // Each cap takes one radius off the half height: height 2 and radius 0.5 leave 0.5. The floor
    // of 0 stops a short capsule from getting a reversed segment.
    axis[std::clamp(s.axis, 0, 2)] = std::max(0.0f, s.height * 0.5f - s.radius);
    return rot * axis;
}

}  // namespace

Collider::~Collider() {
    if (!proxy_) {
        return;
    }
    // Both lookups may yield null, so a collider can be destroyed after the runtime or its physics
    // world has gone.
    if (Runtime* rt = Runtime::CurrentOrNull()) {
        if (auto* world = rt->Find<PhysicsWorld>()) {
            world->Remove(*this);
        }
    }
}

void Collider::OnEnable() {
    Runtime::Current().Get<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (auto* world = Runtime::Current().Find<PhysicsWorld>()) {
        world->Remove(*this);
    }
}

void Collider::MarkShapeChanged() {
    if (!proxy_) {
        return;
    }
    // The proxy flag says which collider is stale and pendingWork tells the world that there is
    // something to rebuild, so both must be set.
    proxy_->pending = true;
    if (Runtime* rt = Runtime::CurrentOrNull()) {
        if (auto* world = rt->Find<PhysicsWorld>()) {
            world->impl().pendingWork = true;
        }
    }
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) {
        return;
    }
    isTrigger_ = trigger;
    MarkShapeChanged();
}

void Collider::SetSweptTrigger(bool swept) {
    if (swept == sweptTrigger_) {
        return;
    }
    sweptTrigger_ = swept;
    MarkShapeChanged();  // the physics world lists its swept triggers when it builds them
}

Rigidbody* Collider::attachedRigidbody() const {
    if (shape().upright) {
        return nullptr;  // character controllers carry no body
    }
    // An up-to-date proxy already holds the body found for it. With no proxy, or one that is
    // pending, the hierarchy is searched instead.
    if (proxy_ && !proxy_->pending) {
        return proxy_->body ? proxy_->body->body : nullptr;
    }
    // The walk starts at this object, so its own enabled body wins over an ancestor's, and
    // disabled bodies are passed over.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>()) {
            if (rb->isActiveAndEnabled()) {
                return rb;
            }
        }
    }
    return nullptr;
}

Vector3 Collider::WorldCenter() const {
    const ColliderShape s = shape();
    const Transform& t = transform();
    if (s.upright) {
        // The offset is scaled but not rotated: centre (0, 1, 0) under scale 2 stays 2 above the
        // position however the object tilts.
        return t.position() + Vector3::Scale(s.center, t.lossyScale());
    }
    return t.TransformPoint(s.center);
}

Quaternion Collider::WorldRotation() const {
    return shape().upright ? Quaternion::identity : transform().rotation();
}

ColliderShape Collider::ScaledShape() const {
    ColliderShape s = shape();
    // Mirrored objects have negative scale; absolute values keep the extents and radii from
    // turning negative.
    const Vector3 scale = Abs(transform().lossyScale());
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            s.halfExtents = Vector3::Scale(s.halfExtents, scale);
            break;
        case ColliderShape::Kind::Sphere:
            s.radius *= std::max({scale.x, scale.y, scale.z});
            break;
        case ColliderShape::Kind::Capsule: {
            const int a = std::clamp(s.axis, 0, 2);
            // The radius follows the larger of the two scales across the axis. With axis 1, scale
            // (1, 3, 2), radius 0.5 and height 2, the radius becomes 1 and the height 6.
            s.radius *= std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
            s.height = std::max(s.height * scale[a], 2.0f * s.radius);
            break;
        }
        case ColliderShape::Kind::Mesh:
            // The sign is kept here, unlike for the other shapes, so a mirrored mesh stays
            // mirrored.
            s.meshScale = transform().lossyScale();
            break;
    }
    return s;
}

Bounds Collider::bounds() const {
    const ColliderShape s = ScaledShape();
    const Vector3 c = WorldCenter();
    const Quaternion q = WorldRotation();
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Summing the absolute rotated half axes gives the tightest enclosing box: half
            // extents of 0.5 turned 45 degrees about y reach about 0.707 along x and z.
            const Vector3 ext = Abs(q * Vector3(s.halfExtents.x, 0, 0)) +
                                Abs(q * Vector3(0, s.halfExtents.y, 0)) +
                                Abs(q * Vector3(0, 0, s.halfExtents.z));
            return {c, ext};
        }
        case ColliderShape::Kind::Sphere:
            return {c, {s.radius, s.radius, s.radius}};
        case ColliderShape::Kind::Capsule:
            return {c, Abs(CapsuleHalfSegment(s, q)) + Vector3(s.radius, s.radius, s.radius)};
        case ColliderShape::Kind::Mesh: {
            // This must come before front() below, which is undefined on an empty vector.
            if (!s.mesh || s.mesh->vertices.empty()) {
                return {transform().position(), Vector3::zero};
            }
            const Transform& t = transform();
            Bounds b(t.TransformPoint(s.mesh->vertices.front()), Vector3::zero);
            for (const Vector3& v : s.mesh->vertices) {
                b.Encapsulate(t.TransformPoint(v));
            }
            return b;
        }
    }
    return {c, Vector3::zero};
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& point) const {
    return bounds().ClosestPoint(point);
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const ColliderShape s = ScaledShape();
    const Vector3 c = WorldCenter();
    const Quaternion q = WorldRotation();
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Clamping works only along the box's own axes, so the point is taken into the box's
            // frame and the result turned back.
            const Vector3 local = Quaternion::Inverse(q) * (point - c);
            const Vector3 clamped(Mathf::Clamp(local.x, -s.halfExtents.x, s.halfExtents.x),
                                  Mathf::Clamp(local.y, -s.halfExtents.y, s.halfExtents.y),
                                  Mathf::Clamp(local.z, -s.halfExtents.z, s.halfExtents.z));
            return c + q * clamped;
        }
        case ColliderShape::Kind::Sphere:
            return ClosestOnSphere(c, s.radius, point);
        case ColliderShape::Kind::Capsule: {
            const Vector3 half = CapsuleHalfSegment(s, q);
            return ClosestOnSphere(ClosestOnSegment(c - half, c + half, point), s.radius, point);
        }
        case ColliderShape::Kind::Mesh:
            return ClosestPointOnBounds(point);
    }
    return point;
}

void Collider::Inspect(Inspector& out) const {
    out.Field("isTrigger", isTrigger_);
    if (sweptTrigger_) {
        out.Field("sweptTrigger", true);
    }
}

}  // namespace engine
