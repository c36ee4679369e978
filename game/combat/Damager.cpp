/*
 * Turns a trigger contact into damage, blood and a push. OnTriggerEnter stores the contact point,
 * picks the status to hit by the target's tag, then adds blood for bodies and an impulse for
 * objects with a rigid body. Bullet uses TakesDamage to decide which triggers stop a shot.
 */
#include "game/combat/Damager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/CharaStatus.h"
#include "game/character/HeadCol.h"
#include "game/combat/AttackedData.h"
#include "game/combat/DamageTransmitter.h"
#include "game/combat/ObjStatus.h"
#include "game/foundation/TransMethod.h"
#include "game/world/Physic.h"

namespace game {

namespace {

// Keep in step with the branches of OnTriggerEnter: a trigger whose tag is handled there but
// absent here lets bullets through, unless it is a ragdoll limb.
constexpr const char* kDamageTags[] = {"Thing", "VehicleBody", "Player", "NPC", "Head", "DamageTransmitter"};

}  // namespace

bool Damager::TakesDamage(const engine::Collider& other) {
    const engine::GameObject& target = other.gameObject();
    for (const char* tag : kDamageTags) {
        if (target.CompareTag(tag)) {
            return true;
        }
    }
    return TransMethod::IsRagdoll(target);
}

AttackedData Damager::MakeAttack(float dmg) const {
    return AttackedData(source, dmg, hitPos, playerPos);
}

void Damager::OnTriggerEnter(engine::Collider& other) {
    // Set first, because MakeAttack and Blood read it. The point is taken from the collider's
    // bounds, which can differ from its surface.
    hitPos = other.ClosestPointOnBounds(transform().position());
    engine::GameObject& target = other.gameObject();
    bool bleed = false;
    if (target.CompareTag("Thing") || target.CompareTag("VehicleBody")) {
        if (auto* status = target.GetComponent<ObjStatus>()) {
            status->Attacked(MakeAttack(damage));
        }
    } else if (target.CompareTag("Player") || target.CompareTag("NPC")) {
        if (auto* status = target.GetComponent<ObjStatus>()) {
            status->Attacked(MakeAttack(damage));
        }
        bleed = true;
    } else if (target.CompareTag("Head")) {
        auto* head = other.GetComponent<HeadCol>();
        if (head && head->charaStatus) {
            // A head doubles the damage, so 15 arrives as 30, while Push still works from 15.
            head->charaStatus->Attacked(MakeAttack(damage * 2.0f));
        }
        bleed = true;
    } else if (target.CompareTag("DamageTransmitter")) {
        if (auto* transmitter = target.GetComponent<DamageTransmitter>()) {
            transmitter->Attacked(MakeAttack(damage));
        }
    }
    // Tested apart from the tags, so an untagged limb bleeds and can be pushed though no status is
    // attacked.
    if (TransMethod::IsRagdoll(target)) {
        bleed = true;
    }
    if (bleed) {
        Blood();
    }
    Push(other);
}

void Damager::Blood() const {
    if (!bloodTemplate) {
        return;
    }
    engine::GameObject& blood = engine::Instantiate(*bloodTemplate, hitPos, engine::Quaternion::identity);
    blood.transform().Rotate({0.0f, 90.0f, 0.0f});
}

void Damager::Push(engine::Collider& other) const {
    auto* body = other.gameObject().GetComponent<engine::Rigidbody>();
    if (!body) {
        return;
    }
    auto* physic = other.gameObject().GetComponent<Physic>();
    // A kinematic body ignores forces, so it is released before the impulse is added.
    if (physic && physic->damageToPhysics) {
        body->SetIsKinematic(false);
    }
    // Damage 25 gives an impulse of 5.
    body->AddForce(transform().forward() * (damage / 5.0f), engine::ForceMode::Impulse);
}

}  // namespace game
