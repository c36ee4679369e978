#include "game/combat/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/foundation/TransMethod.h"

namespace game {

void Bullet::Awake() {
    if (gameObject().layer() != BULLET_LAYER) {
        return;
    }
    if (!engine::Physics::GetIgnoreLayerCollision(BULLET_LAYER, BULLET_LAYER)) {
        engine::Physics::IgnoreLayerCollision(BULLET_LAYER, BULLET_LAYER);
    }
}

void Bullet::Start() {
    range = TransMethod::GetWeaponRange(weaponID);
    engine::Destroy(gameObject(), LIFE_TIME);
}

void Bullet::Update() {
    transform().Translate(transform().forward() * (speed * engine::Time::deltaTime),
                          engine::Transform::Space::World);
    if (!playerPos || range == 0.0f) {
        return;
    }
    if ((transform().position() - *playerPos).sqrMagnitude() > range * range) {
        engine::Destroy(gameObject());
    }
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (hit_) {
        return;
    }
    hit_ = true;
    // Switching the collider off removes it from the world now, so no second contact of this step
    // reaches the bullet.
    if (auto* own = GetComponent<engine::Collider>()) {
        own->SetEnabled(false);
    }
    Damager::OnTriggerEnter(other);
    Smoke();
    engine::Destroy(gameObject());
}

void Bullet::Smoke() const {
    if (!smokeTemplate) {
        return;
    }
    const float yaw = engine::Random::Range(-180.0f, 180.0f);
    engine::GameObject& smoke =
        engine::Instantiate(*smokeTemplate, hitPos, engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    smoke.transform().SetLocalScale(engine::Vector3(smokeSize, smokeSize, smokeSize));
}

void Bullet::Inspect(engine::Inspector& out) const {
    out.Field("weaponID", weaponID);
    out.Field("speed", speed);
    out.Field("range", range);
    out.Field("damage", damage);
    out.Field("source", static_cast<int>(source));
}

}  // namespace game
