#pragma once
// Collision: what OnCollisionEnter/Exit hear about a contact between two solid colliders. It is built
// for each side of the pair: `collider` is always the other side. Valid only during the callback.

#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class GameObject;

struct Collision {
    Collider* collider = nullptr;    ///< the other collider
    Rigidbody* rigidbody = nullptr;  ///< the other collider's attached body, or null
    /// Contact points of this step (empty on exit).
    std::vector<ContactPoint> contacts;
    /// Velocity of this side at the contact minus the other side's, metres per second.
    Vector3 relativeVelocity;
    /// Total impulse the solver applied to this side this step, newton-seconds (zero on exit).
    Vector3 impulse;

    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace engine
