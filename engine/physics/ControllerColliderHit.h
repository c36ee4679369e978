#pragma once
// ControllerColliderHit: one obstacle a CharacterController touched during Move, delivered to the
// behaviours of the controller's object after the move. Valid only during the callback.

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class CharacterController;
class GameObject;

struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Vector3 point;            ///< world contact point
    Vector3 normal;           ///< world surface normal at the point
    Vector3 moveDirection;    ///< unit direction of the sweep that hit
    float moveLength = 0.0f;  ///< metres the sweep covered before the hit

    GameObject& gameObject() const;
    Transform& transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace engine
