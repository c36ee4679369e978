#pragma once
// Physics: the static facade over the current runtime's PhysicsWorld. Every query first pushes moved
// transforms into the world, so it sees the scene as it is now.
//
// Layer masks are bit sets of layers 0..31. Rays and casts ignore triggers unless asked
// (QueryTriggerInteraction::Collide); overlaps include them unless asked not to.

#include <cstdint>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Collider;

struct Physics {
    /// Every layer but "Ignore Raycast".
    static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << Layers::kIgnoreRaycast);
    /// Longest distance a query looks, metres (an infinite maxDistance is cut to this).
    static constexpr float kMaxQueryDistance = 10000.0f;

    // --- World settings ---
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    /// Layers a and b stop (or start again) colliding and producing events with each other.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// The layers that objects on `layer` collide with, as a mask.
    static std::uint32_t GetLayerCollisionMask(int layer);
    /// Pushes moved transforms into the world now (queries and steps do this themselves).
    static void SyncTransforms();

    // --- Rays ---
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kMaxQueryDistance,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = kMaxQueryDistance,
                        std::uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kMaxQueryDistance,
        std::uint32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         std::uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end,
                         std::uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // --- Shape casts (colliders already overlapping the start are not reported) ---
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kMaxQueryDistance,
                           std::uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// A capsule between the centres of its two caps `point1` and `point2`, swept along `direction`.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = kMaxQueryDistance,
                            std::uint32_t layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // --- Overlaps ---
    /// Every collider touching the sphere (each collider once, in registration order).
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, std::uint32_t layerMask = Layers::kAllMask,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, std::uint32_t layerMask = Layers::kAllMask,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
