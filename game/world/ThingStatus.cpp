/*
 * Runs the common death handling, removes the sign, then branches on deadType; exploding goes
 * through a virtual call that subclasses can replace.
 */
#include "game/world/ThingStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Explosion.h"

namespace game {

void ThingStatus::Die() {
    ObjStatus::Die();
    if (aboveSign) {
        engine::Destroy(*aboveSign);
    }
    switch (deadType) {
        case DeadType::Explosion:
            Die_Explode();
            break;
        case DeadType::EnablePhysicsBody:
            Topple();
            break;
        case DeadType::Still:
        case DeadType::Vanish:
            break;
    }
}

void ThingStatus::Topple() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) {
        return;
    }
    // Must come before the push, since a kinematic body ignores forces.
    body->SetIsKinematic(false);
    const float u = engine::Random::Range(TOPPLE_FORWARD_MIN, TOPPLE_FORWARD_MAX);
    const float v = engine::Random::Range(-TOPPLE_SIDE, TOPPLE_SIDE);
    // Forward always outweighs sideways: at the extreme, 3 forward and 2 sideways, the push is
    // about 34 degrees off the forward axis.
    body->AddForce(transform().forward() * u + transform().right() * v, engine::ForceMode::Impulse);
}

void ThingStatus::Die_Explode() {
    if (auto* explosion = GetComponent<Explosion>()) {
        explosion->Explode();
    }
    // Runs even when the object has no Explosion.
    engine::Destroy(gameObject());
}

}  // namespace game
