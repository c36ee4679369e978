/*
 * Turns a falling bomb into a fixed one at its first accepted contact and keeps C4Manager's list
 * in step when the bomb is destroyed. The sticked flag guards the change, so it happens once.
 */
#include "game/combat/Bullet_C4.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/C4Manager.h"

namespace game {

bool Bullet_C4::IsStickTarget(const engine::Collider& other) {
    const engine::GameObject& obj = other.gameObject();
    if (obj.CompareTag("VehicleBody") || obj.CompareTag("NPC")) {
        return true;
    }
    // Looks one level up only, so a collider directly under a car's body counts but a deeper one
    // needs its own tag.
    const engine::Transform* parent = obj.transform().parent();
    return parent && parent->gameObject().CompareTag("VehicleBody");
}

void Bullet_C4::OnTriggerEnter(engine::Collider& other) {
    if (sticked) {
        return;
    }
    if (other.gameObject().CompareTag("Head") || other.gameObject().CompareTag("Player")) {
        return;
    }
    if (auto* col = GetComponent<engine::Collider>()) {
        col->SetIsTrigger(false);
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Clears the fall speed while the body is still dynamic, before it becomes kinematic.
        body->SetVelocity(engine::Vector3::zero);
        body->SetIsKinematic(true);
    }
    if (IsStickTarget(other)) {
        transform().SetParent(&other.transform(), true);
    }
    sticked = true;
}

void Bullet_C4::OnDestroy() {
    if (c4Manager) {
        c4Manager->Remove(gameObject());
    }
}

void Bullet_C4::Inspect(engine::Inspector& out) const {
    out.Field("sticked", sticked);
}

}  // namespace game
