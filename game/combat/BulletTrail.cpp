/*
 * Gives each streak its own random thickness and spin once in Awake, then turns it in Update until
 * a trigger contact destroys it.
 */
#include "game/combat/BulletTrail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void BulletTrail::Awake() {
    const engine::Vector3 scale = transform().localScale();
    // One draw serves both x and y, while z is kept: an x scale of 0.2 gives 0.02 to 0.2.
    const float r = engine::Random::Range(0.1f * scale.x, scale.x);
    transform().SetLocalScale(engine::Vector3(r, r, scale.z));
    realSpeed = engine::Random::Range(0.8f * baseSpeed, 1.2f * baseSpeed);
}

void BulletTrail::Update() {
    transform().Rotate(engine::Vector3(0.0f, 0.0f, -realSpeed * engine::Time::deltaTime));
}

void BulletTrail::OnTriggerEnter(engine::Collider& /*other*/) {
    engine::Destroy(gameObject());
}

}  // namespace game
