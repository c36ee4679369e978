/*
 * Takes the object from the other collider but the transform from its body if present, so they may
 * belong to different objects.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}
Transform& Collision::transform() const {
    return rigidbody ? rigidbody->transform() : collider->transform();
}

}  // namespace engine
