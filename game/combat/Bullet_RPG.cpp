/*
 * Delays a rocket's collider, then adds an explosion to the ordinary Bullet hit.
 */
#include "game/combat/Bullet_RPG.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/combat/Explosion.h"

namespace game {

void Bullet_RPG::Start() {
    Invoke(
        "ActivateCol", [this] { ActivateCol(); }, ARM_TIME);
    engine::Destroy(gameObject(), LIFE_TIME_RPG);
}

void Bullet_RPG::ActivateCol() {
    // A hit switches the collider off; this keeps the timer from switching it on again.
    if (hit_) {
        return;
    }
    if (auto* col = GetComponent<engine::Collider>()) {
        col->SetEnabled(true);
    }
}

void Bullet_RPG::OnTriggerEnter(engine::Collider& other) {
    // Without this test, hit_ left from an earlier contact would pass the check below and explode
    // again.
    if (hit_) {
        return;
    }
    Bullet::OnTriggerEnter(other);
    if (!hit_) {
        return;  // not something that stops a shot
    }
    if (auto* explosion = GetComponent<Explosion>()) {
        explosion->Explode();
    }
}

}  // namespace game
