/*
 * Start works out one launch velocity from the object's position to impactPos and gives it to the
 * rigid body once; physics then flies the arc.
 */
#include "game/combat/GrenadeThrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace game {

engine::Vector3 GrenadeThrow::CalculateVelocity(const engine::Vector3& pointA, const engine::Vector3& pointB,
                                                float angle) {
    const float theta = angle * 3.1415927f / 180.0f;
    const float dx = pointB.x - pointA.x;
    const float dz = pointB.z - pointA.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const float g = engine::Physics::gravity().y;
    const float cosTheta = std::cos(theta);
    const float rise = d * std::tan(theta);
    // Projectile equation solved for speed squared; gravity.y is negative, so the minus makes the
    // result positive. At 45 degrees, d = 10, level ground and gravity.y = -10: 100 * -10 / (-2 *
    // 0.5 * 10) = 100, so s = 10.
    const float s2 = d * d * g / (-2.0f * cosTheta * cosTheta * (pointA.y - pointB.y + rise));
    const float s = std::sqrt(s2);
    // Out of reach: the square root of a negative (or a division by zero at the limit).
    if (!std::isfinite(s)) {
        return engine::Vector3::zero;
    }
    return engine::Vector3(dx, rise, dz).normalized() * s;
}

void GrenadeThrow::Start() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) {
        return;
    }
    const engine::Vector3 v = CalculateVelocity(transform().position(), impactPos, ThrowingAngle);
    // An impulse changes velocity by impulse / mass, so multiplying by mass gives v to light and
    // heavy bodies alike.
    body->AddForce(v * body->mass(), engine::ForceMode::Impulse);
}

}  // namespace game
