// PhysicsWorld: rays, shape casts, overlaps and the static geometry export. Every public query first
// synchronises moved transforms. Triggers are decided here, not by Bullet (its ray tests report
// objects without contact response like any other).

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// The layer is cut to 0..31 before the shift, because shifting a 32-bit mask by 32 or more is
// undefined. With layer 5, bit 5 of the mask decides. Pending proxies are refused whatever the
// mask says, and a trigger passes only when the caller asked for triggers.
bool Accept(const ColliderProxy& cp, std::uint32_t mask, bool triggers) {
    return !cp.pending && ((mask >> (cp.layer & 31)) & 1u) && (triggers || !cp.trigger);
}

// Bodies are checked per part in addSingleResult; standalone colliders can be refused early.
bool EarlyAccept(const btBroadphaseProxy* proxy, std::uint32_t mask, bool triggers,
                 const ColliderProxy* ignore) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // The user index tells what the user pointer points to, so it must be checked before the cast.
    if (o->getUserIndex() == kUserCollider) {
        const auto* cp = static_cast<const ColliderProxy*>(o->getUserPointer());
        return cp != ignore && Accept(*cp, mask, triggers);
    }
    // A body may carry parts with different layers and trigger flags, so it passes here whole.
    // Objects with any other user index are refused.
    return o->getUserIndex() == kUserBody;
}

// Ray callback with two modes. In closest mode each accepted hit shortens the ray and replaces
// best; with all set, the ray keeps its full length and every accepted hit goes into hits,
// unsorted.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    const PhysicsWorldImpl* impl = nullptr;
    std::uint32_t mask = 0;
    bool triggers = false;
    bool all = false;
    const ColliderProxy* ignore = nullptr;
    btVector3 from, to;
    QueryHit best;
    std::vector<QueryHit> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return EarlyAccept(proxy, mask, triggers, ignore);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet passes shape info only for shapes made of parts or triangles. Without it, -1
        // tells ProxyOf that there is no part index to resolve.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* cp = impl->ProxyOf(r.m_collisionObject, child);
        if (!cp || cp == ignore || !Accept(*cp, mask, triggers)) {
            // Returning the unchanged limit leaves the ray unclipped, so a refused collider does
            // not hide one behind it.
            return m_closestHitFraction;
        }
        // A direction needs only the rotation part of the transform, so the basis is used without
        // the origin.
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        QueryHit h;
        h.proxy = cp;
        h.fraction = r.m_hitFraction;
        // The point is rebuilt from the fraction: 0.25 on a ray from x = 0 to x = 8 gives x = 2.
        h.point = FromBt(from.lerp(to, r.m_hitFraction));
        h.normal = FromBt(n.length2() > 0.0f ? n.normalized() : n);
        if (all) {
            // Lowering the limit here would make Bullet drop everything farther away, so it stays
            // as it was.
            hits.push_back(h);
            return m_closestHitFraction;
        }
        // No comparison with the previous best is needed, since Bullet reports only hits within
        // m_closestHitFraction, which shrinks with each accepted hit.
        best = h;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }
};

// Sweep callback that keeps the nearest accepted hit. skipSeparating picks how contacts at the
// start are treated: when set, hits are judged by direction of travel, otherwise all hits at
// fraction zero are dropped.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorldImpl* impl = nullptr;
    std::uint32_t mask = 0;
    bool triggers = false;
    bool skipSeparating = false;
    const ColliderProxy* self = nullptr;
    btVector3 direction;
    QueryHit best;
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return EarlyAccept(proxy, mask, triggers, self);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* cp = impl->ProxyOf(r.m_hitCollisionObject, child);
        if (!cp || cp == self || !Accept(*cp, mask, triggers)) {
            return m_closestHitFraction;
        }
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0.0f) {
            n.normalize();
        }
        // The normal faces the moving shape. Falling along (0,-1,0) onto a floor with normal
        // (0,1,0) gives -1 and is kept; sliding along (1,0,0) gives 0 and is skipped. A zero
        // normal also gives 0 and is skipped in this mode.
        if (skipSeparating && n.dot(direction) >= 0.0f) {
            return m_closestHitFraction;  // moving away
        }
        // The limit stays unchanged, so an overlap at the start does not block hits farther along
        // the path.
        if (!skipSeparating && r.m_hitFraction <= 0.0f) {
            return m_closestHitFraction;  // overlapping at start
        }
        // On equal fractions the hit that came first stays.
        if (found && r.m_hitFraction >= best.fraction) {
            return m_closestHitFraction;
        }
        found = true;
        best.proxy = cp;
        best.fraction = r.m_hitFraction;
        // Despite its name, Bullet fills this field in world space for sweeps, so no transform is
        // applied.
        best.point = FromBt(r.m_hitPointLocal);
        best.normal = FromBt(n);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Gathers the candidates of a box query, so that the exact tests run only after the broadphase
// walk has ended.
struct AabbCollector final : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// The flag is set and never cleared, so each test needs a new instance.
struct AnyContact final : btCollisionWorld::ContactResultCallback {
    bool hit = false;
    AnyContact() {
        m_collisionFilterGroup = -1;  // a temporary object must pass every filter
        m_collisionFilterMask = -1;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are close but still apart, with a positive distance.
        // Only touching or penetrating points count.
        if (cp.getDistance() <= 0.0f) {
            hit = true;
        }
        return 0.0f;
    }
};

float ClampDistance(float d) {
    // Written as a negated comparison because NaN fails every comparison and so lands here too.
    // Callers treat the resulting 0 as "no query".
    if (!(d >= 0.0f)) {
        return 0.0f;  // NaN and negatives
    }
    // Infinity becomes 10000, which keeps the end point origin + dir * length finite.
    return std::min(d, 10000.0f);
}

}  // namespace

// Does not synchronise transforms itself, so the caller must do it first, as Raycast does. On a
// miss, out is left untouched.
bool PhysicsWorldImpl::RayClosest(const Vector3& from, const Vector3& to, std::uint32_t mask, bool triggers,
                                  const ColliderProxy* ignore, QueryHit& out) {
    RayCollector cb;
    cb.impl = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.ignore = ignore;
    cb.from = ToBt(from);
    cb.to = ToBt(to);
    world.rayTest(cb.from, cb.to, cb);
    // The collector sets best.proxy only for an accepted hit, so a null proxy means that nothing
    // was hit.
    if (!cb.best.proxy) {
        return false;
    }
    out = cb.best;
    return true;
}

// Like RayClosest, it expects synchronised transforms and leaves out untouched on a miss. The
// shape is only borrowed for the call, so callers can keep it on the stack.
bool PhysicsWorldImpl::SweepClosest(const btConvexShape& shape, const btTransform& from,
                                    const btTransform& to, std::uint32_t mask, bool triggers,
                                    const ColliderProxy* self, bool skipSeparating, QueryHit& out) {
    SweepCollector cb;
    cb.impl = this;
    cb.mask = mask;
    cb.triggers = triggers;
    cb.self = self;
    cb.skipSeparating = skipSeparating;
    // The two origins must differ, or there is no direction to normalise. The public casts ensure
    // this by returning early on a zero direction or length.
    cb.direction = (to.getOrigin() - from.getOrigin()).normalized();
    world.convexSweepTest(&shape, from, to, cb, 0.0f);
    if (!cb.found) {
        return false;
    }
    out = cb.best;
    return true;
}

// Non-mesh shapes are solved by distance to their closest point; meshes go through a Bullet
// contact test.
bool PhysicsWorldImpl::OverlapsSphere(ColliderProxy& cp, const Vector3& center, float radius) {
    if (cp.scaled.kind != ColliderShape::Kind::Mesh) {
        const Vector3 p = cp.collider->ClosestPoint(center);
        // Squared lengths avoid a square root, and touching counts: a closest point 3 away with
        // radius 3 gives 9 <= 9.
        return (p - center).sqrMagnitude() <= radius * radius;
    }
    if (!cp.object) {
        return false;
    }
    // The minimum keeps the probe a valid shape when the query radius is 0.
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe is never added to the world. It exists only for this pair test, so nothing has to
    // be removed afterwards.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    AnyContact cb;
    world.contactPairTest(&probe, cp.object.get(), cb);
    return cb.hit;
}

void PhysicsWorldImpl::FillHit(const QueryHit& q, const Vector3& origin, float length,
                               RaycastHit& hit) const {
    (void)origin;
    hit.point = q.point;
    hit.normal = q.normal;
    // For a ray this is the distance to the point: fraction 0.25 of length 40 gives 10. For a
    // sweep it is how far the shape travelled, not the distance from origin to hit.point.
    hit.distance = q.fraction * length;
    hit.collider = q.proxy->collider;
    hit.rigidbody = q.proxy->body ? q.proxy->body->body : nullptr;
    // A collider that belongs to a body reports the body's transform, not its own.
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &hit.collider->transform();
}

// [SECTION] public queries

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, bool hitTriggers, RaycastHit* hit) {
    const Vector3 dir = direction.normalized();
    const float length = ClampDistance(maxDistance);
    // Checked before SyncTransforms, so an empty query costs no synchronisation.
    if (dir == Vector3::zero || length <= 0.0f) {
        return false;
    }
    impl_->SyncTransforms();
    QueryHit q;
    if (!impl_->RayClosest(origin, origin + dir * length, layerMask, hitTriggers, nullptr, q)) {
        return false;
    }
    // hit may be null when the caller needs only a yes or no.
    if (hit) {
        impl_->FillHit(q, origin, length, *hit);
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 bool hitTriggers) {
    std::vector<RaycastHit> out;
    const Vector3 dir = direction.normalized();
    const float length = ClampDistance(maxDistance);
    if (dir == Vector3::zero || length <= 0.0f) {
        return out;
    }
    impl_->SyncTransforms();
    RayCollector cb;
    cb.impl = impl_.get();
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    cb.all = true;
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + dir * length);
    impl_->world.rayTest(cb.from, cb.to, cb);
    // Bullet's reporting order is not by distance. Equal fractions fall back to the serial, which
    // keeps the result order repeatable.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const QueryHit& a, const QueryHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.proxy->serial < b.proxy->serial;
    });
    std::vector<const ColliderProxy*> seen;  // a mesh reports every triangle it crosses
    // Because the hits are sorted, the first entry of a proxy is its nearest. A mesh at 0.2 and
    // 0.6 with a box at 0.4 gives mesh, then box.
    for (const QueryHit& q : cb.hits) {
        if (std::find(seen.begin(), seen.end(), q.proxy) != seen.end()) {
            continue;
        }
        seen.push_back(q.proxy);
        RaycastHit h;
        impl_->FillHit(q, origin, length, h);
        out.push_back(h);
    }
    return out;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance, std::uint32_t layerMask, bool hitTriggers, RaycastHit* hit) {
    const Vector3 dir = direction.normalized();
    const float length = ClampDistance(maxDistance);
    // The negated comparison refuses a NaN radius as well as zero and negative ones.
    if (dir == Vector3::zero || length <= 0.0f || !(radius > 0.0f)) {
        return false;
    }
    impl_->SyncTransforms();
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    QueryHit q;
    // With skipSeparating false, colliders that the sphere already overlaps at the origin are not
    // reported.
    if (!impl_->SweepClosest(sphere, from, to, layerMask, hitTriggers, nullptr, false, q)) {
        return false;
    }
    if (hit) {
        impl_->FillHit(q, origin, length, *hit);
    }
    return true;
}

bool PhysicsWorld::CapsuleCast(const Vector3& p1, const Vector3& p2, float radius, const Vector3& direction,
                               float maxDistance, std::uint32_t layerMask, bool hitTriggers,
                               RaycastHit* hit) {
    const Vector3 dir = direction.normalized();
    const float length = ClampDistance(maxDistance);
    if (dir == Vector3::zero || length <= 0.0f || !(radius > 0.0f)) {
        return false;
    }
    const Vector3 axis = p2 - p1;
    // Points this close give no reliable axis for the rotation, so the capsule is treated as a
    // sphere at p1.
    if (axis.magnitude() < 1e-5f) {
        return SphereCast(p1, radius, direction, maxDistance, layerMask, hitTriggers, hit);
    }
    impl_->SyncTransforms();
    // Bullet's capsule height is the distance between the two cap centres, without the caps.
    // Points 2 apart with radius 0.5 give height 2 and a total length of 3.
    btCapsuleShape capsule(radius, axis.magnitude());
    // btCapsuleShape lies along its local Y axis and is centred on its origin, hence the rotation
    // from up and the midpoint below.
    const Quaternion rot = Quaternion::FromToRotation(Vector3::up, axis);
    const Vector3 mid = (p1 + p2) * 0.5f;
    const btTransform from = ToBt(mid, rot);
    const btTransform to = ToBt(mid + dir * length, rot);
    QueryHit q;
    if (!impl_->SweepClosest(capsule, from, to, layerMask, hitTriggers, nullptr, false, q)) {
        return false;
    }
    if (hit) {
        impl_->FillHit(q, mid, length, *hit);
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   std::uint32_t layerMask, bool hitTriggers) {
    std::vector<Collider*> out;
    // Refuses negative and NaN radii; a radius of 0 is a valid point query.
    if (!(radius >= 0.0f)) {
        return out;
    }
    impl_->SyncTransforms();
    AabbCollector cb;
    const btVector3 r(radius, radius, radius);
    // The box only narrows the candidates. Its corners reach beyond the sphere, so each candidate
    // still needs the exact test below.
    impl_->broadphase.aabbTest(ToBt(center) - r, ToBt(center) + r, cb);
    std::vector<ColliderProxy*> found;
    auto test = [&](ColliderProxy* cp) {
        if (cp && Accept(*cp, layerMask, hitTriggers) && impl_->OverlapsSphere(*cp, center, radius)) {
            found.push_back(cp);
        }
    };
    for (const btCollisionObject* o : cb.objects) {
        if (o->getUserIndex() == kUserCollider) {
            test(static_cast<ColliderProxy*>(o->getUserPointer()));
        } else if (o->getUserIndex() == kUserBody) {
            // One broadphase box covers the whole body, so every part is tested separately against
            // the mask and the sphere.
            for (ColliderProxy* cp : static_cast<const BodyProxy*>(o->getUserPointer())->children) {
                test(cp);
            }
        }
    }
    // Sorting by serial makes the result independent of broadphase order and brings repeats of a
    // proxy together, which std::unique needs.
    std::sort(found.begin(), found.end(),
              [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    out.reserve(found.size());
    for (ColliderProxy* cp : found) {
        out.push_back(cp->collider);
    }
    return out;
}

// [SECTION] static geometry export

namespace {

// Appends triangle (i0, i1, i2) wound so that Cross(b - a, c - a) points away from `inside`.
void AddTri(const std::vector<Vector3>& v, std::vector<int>& t, int i0, int i1, int i2,
            const Vector3& inside) {
    const Vector3 a = v[static_cast<size_t>(i0)], b = v[static_cast<size_t>(i1)],
                  c = v[static_cast<size_t>(i2)];
    const Vector3 n = Vector3::Cross(b - a, c - a);
    // The vector from inside to the triangle's centre must agree with the normal. For (0,0,0),
    // (1,0,0), (0,1,0) the normal is (0,0,1); with inside at (0,0,1) the dot product is -1, so i1
    // and i2 are swapped.
    if (Vector3::Dot(n, (a + b + c) / 3.0f - inside) < 0.0f) {
        std::swap(i1, i2);
    }
    t.push_back(i0);
    t.push_back(i1);
    t.push_back(i2);
}

void AddBox(const Vector3& c, const Quaternion& q, const Vector3& h, std::vector<Vector3>& v,
            std::vector<int>& t) {
    // The output may already hold other shapes, so all indices are offset by the current vertex
    // count.
    const int base = static_cast<int>(v.size());
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 5 (binary 101) is (+h.x,
        // -h.y, +h.z). kFaces relies on this numbering.
        const Vector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        v.push_back(c + q * local);
    }
    // Faces as corner loops (a, b, c, d).
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : kFaces) {
        // Each face is split along its a-c diagonal. The loops need not share a winding, since
        // AddTri turns each triangle away from the centre.
        AddTri(v, t, base + f[0], base + f[1], base + f[2], c);
        AddTri(v, t, base + f[0], base + f[2], base + f[3], c);
    }
}

// A coarse shell around a segment (a sphere when a == b): rings of 8 around the axis.
void AddCapsule(const Vector3& a, const Vector3& b, float r, std::vector<Vector3>& v, std::vector<int>& t) {
    constexpr int kSeg = 8;
    // A sphere has no axis to normalise, so up is used instead.
    const Vector3 axisDir = (b - a).magnitude() > 1e-5f ? (b - a).normalized() : Vector3::up;
    const Quaternion q = Quaternion::FromToRotation(Vector3::up, axisDir);
    const int base = static_cast<int>(v.size());
    v.push_back(a - axisDir * r);  // bottom pole
    // 0.7071 is the sine and cosine of 45 degrees. The rings lie 45 degrees below a, level with a,
    // level with b, and 45 degrees above b.
    const float ringY[4] = {-0.7071f, 0.0f, 0.0f, 0.7071f};
    const float ringR[4] = {0.7071f, 1.0f, 1.0f, 0.7071f};
    for (int ring = 0; ring < 4; ++ring) {
        const Vector3 centre = ring < 2 ? a : b;
        for (int s = 0; s < kSeg; ++s) {
            const float ang = 2.0f * Mathf::PI * static_cast<float>(s) / kSeg;
            const Vector3 local(std::cos(ang) * ringR[ring] * r, ringY[ring] * r,
                                std::sin(ang) * ringR[ring] * r);
            v.push_back(centre + q * local);
        }
    }
    v.push_back(b + axisDir * r);  // top pole
    // One pole and 4 rings of 8 come first, so the top pole is at base + 33.
    const int top = base + 1 + 4 * kSeg;
    // The modulo closes the ring: s = 8 leads back to the vertex of s = 0.
    auto ringAt = [&](int ring, int s) { return base + 1 + ring * kSeg + (s % kSeg); };
    const Vector3 mid = (a + b) * 0.5f;
    for (int s = 0; s < kSeg; ++s) {
        AddTri(v, t, base, ringAt(0, s), ringAt(0, s + 1), a);
        // Three bands join the four rings, two triangles per segment. When a == b the middle rings
        // coincide and the band between them has no area.
        for (int ring = 0; ring < 3; ++ring) {
            AddTri(v, t, ringAt(ring, s), ringAt(ring + 1, s), ringAt(ring + 1, s + 1), mid);
            AddTri(v, t, ringAt(ring, s), ringAt(ring + 1, s + 1), ringAt(ring, s + 1), mid);
        }
        AddTri(v, t, top, ringAt(3, s + 1), ringAt(3, s), b);
    }
}

}  // namespace

// Appends world-space triangles to both lists without clearing them. Placement comes from the
// Collider objects, not from Bullet's copies.
void PhysicsWorld::CollectStaticTriangles(std::vector<Vector3>& vertices, std::vector<int>& triangles,
                                          std::uint32_t layerMask) const {
    for (const auto& owned : impl_->colliders) {
        const Collider& c = *owned->collider;
        // Only solid geometry without a Rigidbody or controller is exported.
        if (owned->controller || c.isTrigger() || c.attachedRigidbody()) {
            continue;
        }
        if (!((layerMask >> (c.gameObject().layer() & 31)) & 1u)) {
            continue;
        }
        const ColliderShape s = c.ScaledShape();
        const Vector3 centre = c.WorldCenter();
        const Quaternion rot = c.WorldRotation();
        switch (s.kind) {
            case ColliderShape::Kind::Box:
                AddBox(centre, rot, s.halfExtents, vertices, triangles);
                break;
            case ColliderShape::Kind::Sphere:
                AddCapsule(centre, centre, s.radius, vertices, triangles);
                break;
            case ColliderShape::Kind::Capsule: {
                Vector3 axis;
                // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5. A
                // height below the diameter gives 0, and the capsule becomes a sphere.
                axis[s.axis] = std::max(0.0f, s.height * 0.5f - s.radius);
                const Vector3 offset = rot * axis;
                AddCapsule(centre - offset, centre + offset, s.radius, vertices, triangles);
                break;
            }
            case ColliderShape::Kind::Mesh: {
                if (!s.mesh) {
                    break;
                }
                const int base = static_cast<int>(vertices.size());
                for (const Vector3& p : s.mesh->vertices) {
                    // All vertices are copied, even unused ones, so the mesh's own indices stay
                    // valid once base is added.
                    vertices.push_back(c.transform().TransformPoint(p));
                }
                const int n = static_cast<int>(s.mesh->vertices.size());
                const auto& idx = s.mesh->indices;
                auto valid = [&](int k) { return k >= 0 && k < n; };
                // Adding 2 to i avoids the unsigned wrap that size() - 2 would cause on a short
                // list. With 7 indices, two triangles are read and the last index is ignored.
                for (size_t i = 0; i + 2 < idx.size(); i += 3) {
                    // One bad index drops the whole triangle, so the output always stays in groups
                    // of three.
                    if (!valid(idx[i]) || !valid(idx[i + 1]) || !valid(idx[i + 2])) {
                        continue;
                    }
                    for (size_t k = 0; k < 3; ++k) {
                        // The mesh's own winding is kept, as an open mesh has no inside point for
                        // AddTri to use. With base 8, index 2 becomes 10.
                        triangles.push_back(base + idx[i + k]);
                    }
                }
                break;
            }
        }
    }
}

}  // namespace engine
