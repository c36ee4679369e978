/*
 * Carries a shot from launch to its single hit by moving it by hand and querying physics along the
 * stretch just flown. Update moves the bullet and then calls Sweep, which places it at the contact
 * and calls OnTriggerEnter itself, the same handler a physics trigger contact reaches. The handler
 * deals the Damager hit, makes smoke and queues destruction. Once hit_ is set, later contacts and
 * the range check do nothing.
 */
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
#include "engine/physics/SphereCollider.h"
#include "game/character/CharaStatus.h"
#include "game/character/HeadCol.h"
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
    // Read before the move, because Translate changes the position used as the fallback. At speed
    // 200 and a 0.02 s frame the segment swept is 4 m long.
    const engine::Vector3 from = sweepFrom_.value_or(firedFrom.value_or(transform().position()));
    transform().Translate(transform().forward() * (speed * engine::Time::deltaTime),
                          engine::Transform::Space::World);
    sweepFrom_ = transform().position();
    Sweep(from);
    // The range test comes after the sweep, so a collider met in the last step still counts: with
    // range 50, a step from 49 to 53 m can hit at 52 m.
    if (hit_ || !playerPos || range == 0.0f) {
        return;
    }
    if ((transform().position() - *playerPos).sqrMagnitude() > range * range) {
        engine::Destroy(gameObject());
    }
}

bool Bullet::StopsShots(const engine::Collider& other) {
    return !other.isTrigger() || TakesDamage(other);
}

bool Bullet::IsShooter(const engine::Collider& other) const {
    if (!shooter) {
        return false;
    }
    if (other.transform().IsChildOf(shooter->transform())) {
        return true;
    }
    // A head names its owner through charaStatus, so the shooter's head is recognised even when
    // its collider sits outside the shooter's hierarchy.
    const auto* head = other.GetComponent<HeadCol>();
    return head && head->charaStatus && &head->charaStatus->gameObject() == shooter.get();
}

std::uint32_t Bullet::HitMask() const {
    return engine::Physics::GetLayerCollisionMask(gameObject().layer());
}

void Bullet::Sweep(const engine::Vector3& from) {
    auto* own = GetComponent<engine::Collider>();
    if (!own || !own->enabled()) {
        return;  // nothing to meet with (a shell) or not armed yet (a rocket): the path starts later
    }
    const std::uint32_t mask = HitMask();
    const auto collide = engine::QueryTriggerInteraction::Collide;
    // Runs once, on the first sweep with the collider on, because a ray can miss colliders that
    // already contain its origin. A collider that is not a sphere tests with radius 0.
    if (!startChecked_) {
        startChecked_ = true;
        const auto* sphere = dynamic_cast<const engine::SphereCollider*>(own);
        const float radius = sphere ? sphere->radius() : 0.0f;
        for (engine::Collider* inside : engine::Physics::OverlapSphere(from, radius, mask, collide)) {
            if (inside != own && StopsShots(*inside) && !IsShooter(*inside)) {
                // Damager works out hitPos from this position, so the move must come before the
                // handler.
                transform().SetPosition(inside->ClosestPoint(from));
                OnTriggerEnter(*inside);
                return;
            }
        }
    }
    const engine::Vector3 path = transform().position() - from;
    const float length = path.magnitude();
    // A frame without movement would divide by zero below.
    if (length < 1e-6f) {
        return;
    }
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(from, path / length, length, mask, collide)) {
        if (hit.collider != own && StopsShots(*hit.collider) && !IsShooter(*hit.collider)) {
            transform().SetPosition(hit.point);
            OnTriggerEnter(*hit.collider);
            return;
        }
    }
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (hit_ || !StopsShots(other) || IsShooter(other)) {
        return;
    }
    hit_ = true;
    // Switching the collider off removes it from the world now, so no second contact of this step
    // reaches the bullet.
    if (auto* own = GetComponent<engine::Collider>()) {
        own->SetEnabled(false);
    }
    // Fills hitPos, which Smoke needs, so it must run first.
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
