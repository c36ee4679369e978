#pragma once
// Small value types shared by the physics API: force modes, trigger handling of queries, controller
// collision flags, body constraints, query hits and contact points.

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// How AddForce and friends turn their argument into motion.
enum class ForceMode {
    Force,           ///< newtons, applied over the next fixed step (depends on mass)
    Acceleration,    ///< metres per second squared over the next fixed step (ignores mass)
    Impulse,         ///< newton-seconds, applied at once (depends on mass)
    VelocityChange,  ///< metres per second, added at once (ignores mass)
};

/// Whether a query reports trigger colliders. UseGlobal is the query's own default: rays and casts
/// ignore triggers, overlaps include them.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

/// What a CharacterController::Move touched (bit flags).
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
constexpr bool Any(CollisionFlags f) {
    return f != CollisionFlags::None;
}

/// Axes a Rigidbody may not move or turn along (bit flags, world axes).
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) ==
           static_cast<std::uint8_t>(flag);
}

/// One hit of a ray or shape cast. The pointers are valid until the end of the frame (objects are
/// destroyed only then); keep a Ref when holding on to them longer.
struct RaycastHit {
    Vector3 point;          ///< world point of contact (for casts: on the hit collider)
    Vector3 normal;         ///< world surface normal at the point, towards the caster
    float distance = 0.0f;  ///< metres from the origin along the direction
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< the hit collider's attached body, or null
    Transform* transform = nullptr;  ///< the body's transform when there is one, else the collider's
};

/// One point of a contact between two colliders, as seen from `thisCollider`.
struct ContactPoint {
    Vector3 point;            ///< world point
    Vector3 normal;           ///< world normal pointing from the other collider towards this one
    float separation = 0.0f;  ///< metres; negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
