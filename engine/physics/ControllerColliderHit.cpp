/*
 * Answers from the touched collider: the transform is the collider's own even when its body sits
 * on an ancestor.
 */
#include "engine/physics/ControllerColliderHit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject& ControllerColliderHit::gameObject() const {
    return collider->gameObject();
}
Transform& ControllerColliderHit::transform() const {
    return collider->transform();
}
Rigidbody* ControllerColliderHit::rigidbody() const {
    return collider->attachedRigidbody();
}

}  // namespace engine
