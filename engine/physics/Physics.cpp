/*
 * Forwards static calls to the PhysicsWorld of the current runtime and keeps no state of its own.
 * Each query turns its trigger setting into a plain bool first, with one rule for rays and casts
 * and another for overlaps, so the world never sees the enum. Line casts are expressed as ray
 * casts, and the sphere check as an overlap query whose list is tested for being empty.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Looked up again on every call, so the result follows whichever runtime is current; a reference
// should not be kept across a change of runtime.
PhysicsWorld& World() {
    return Runtime::Current().Get<PhysicsWorld>();
}

// UseGlobal falls on the same side as Ignore here.
bool RayTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide;
}
// UseGlobal falls on the same side as Collide here, the reverse of RayTriggers, so the two helpers
// can't be swapped.
bool OverlapTriggers(QueryTriggerInteraction q) {
    return q != QueryTriggerInteraction::Ignore;
}

}  // namespace

Vector3 Physics::gravity() {
    return World().gravity();
}
void Physics::SetGravity(const Vector3& g) {
    World().SetGravity(g);
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return World().GetIgnoreLayerCollision(a, b);
}
std::uint32_t Physics::GetLayerCollisionMask(int layer) {
    return World().CollisionMask(layer);
}
void Physics::SyncTransforms() {
    World().SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, RayTriggers(triggers), &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return World().Raycast(origin, direction, maxDistance, layerMask, RayTriggers(triggers), nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, RayTriggers(triggers));
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    // The direction is passed unnormalised and the segment's length becomes the reach: from
    // (0,0,0) to (3,0,4) the ray goes along (3,0,4) for 5 metres.
    return World().Raycast(start, end - start, (end - start).magnitude(), layerMask, RayTriggers(triggers),
                           &hit);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers) {
    return World().Raycast(start, end - start, (end - start).magnitude(), layerMask, RayTriggers(triggers),
                           nullptr);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return World().SphereCast(origin, radius, direction, maxDistance, layerMask, RayTriggers(triggers), &hit);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance,
                          std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return World().CapsuleCast(point1, point2, radius, direction, maxDistance, layerMask,
                               RayTriggers(triggers), &hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(center, radius, layerMask, OverlapTriggers(triggers));
}

bool Physics::CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                          QueryTriggerInteraction triggers) {
    // Gathers the full list before testing it, so it costs as much as OverlapSphere and doesn't
    // stop at the first collider found.
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace engine
