/*
 * Carries out one blast around the object's current position, with separate sphere queries for
 * damage and for the push. Damage runs before the sound because a damaged target can supply the
 * sound limiter that SE consults. The push comes last and makes its own query, so it acts on what
 * is in range after the attacks have been handled.
 */
#include "game/combat/Explosion.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/AttackedData.h"
#include "game/combat/DamageTransmitter.h"
#include "game/combat/ObjStatus.h"
#include "game/foundation/AssetContainer.h"
#include "game/foundation/TransMethod.h"
#include "game/sound/SoundRestrict.h"
#include "game/world/Physic.h"

namespace game {

void Explosion::Explode() {
    Fx();
    TakeDamage();
    SE();
    Blow();
}

void Explosion::Fx() const {
    if (!fxTemplate) {
        return;
    }
    engine::GameObject& fx =
        engine::Instantiate(*fxTemplate, transform().position(), engine::Quaternion::identity);
    fx.transform().SetLocalEulerAngles(engine::Vector3(-90.0f, 0.0f, 0.0f));
    fx.transform().SetLocalScale(engine::Vector3(fxSize, fxSize, fxSize));
}

float Explosion::CalcDamage(const engine::Vector3& position) const {
    const float d = engine::Vector3::Distance(transform().position(), position);
    // The distance runs to the object's origin, not to its nearest surface. With range 6 and
    // baseDamage 90, a distance of 1.9 gives 90, both 2.0 and 4.0 give 60, and 4.1 gives 30.
    if (d < range / 3.0f) {
        return baseDamage;
    }
    if (d <= 2.0f * range / 3.0f) {
        return baseDamage / 3.0f * 2.0f;
    }
    return baseDamage / 3.0f;
}

void Explosion::TakeDamage() {
    const engine::Vector3 center = transform().position();
    for (engine::Collider* col : engine::Physics::OverlapSphere(center, range)) {
        engine::GameObject& obj = col->gameObject();
        // Compares objects rather than colliders, so all colliders on the exploding object are
        // passed over.
        if (&obj == &gameObject()) {
            continue;
        }
        const float dmg = CalcDamage(obj.transform().position());
        if (obj.CompareTag("Thing") || obj.CompareTag("Player") || obj.CompareTag("NPC")) {
            if (auto* status = obj.GetComponent<ObjStatus>()) {
                status->Attacked(AttackedData(Damager::Source::Explosion, dmg));
                AdoptSoundRestrict(*status);
            }
        } else if (obj.CompareTag("VehicleBody")) {
            if (auto* status = obj.GetComponent<ObjStatus>()) {
                status->Attacked(
                    AttackedData(Damager::Source::Explosion, dmg, col->ClosestPointOnBounds(center)));
                AdoptSoundRestrict(*status);
            }
        } else if (obj.CompareTag("DamageTransmitter")) {
            if (auto* transmitter = obj.GetComponent<DamageTransmitter>()) {
                transmitter->Attacked(
                    AttackedData(Damager::Source::Explosion, dmg, col->ClosestPointOnBounds(center)));
            }
        }
    }
}

void Explosion::AdoptSoundRestrict(const ObjStatus& target) {
    // The first target that offers a limiter wins, and one set by the shooter is never replaced. A
    // container whose own limiter is empty leaves the field open for a later target.
    if (!soundRestrict && target.assetContainer) {
        soundRestrict = target.assetContainer->soundRestrict;
    }
}

void Explosion::SE() {
    // With no limiter the sound plays without restriction. Otherwise Played is reported only after
    // CanPlay has agreed, so refused blasts are not counted.
    if (soundRestrict) {
        if (!soundRestrict->CanPlay()) {
            return;
        }
        soundRestrict->Played();
    }
    if (!seTemplate) {
        return;
    }
    engine::GameObject& se =
        engine::Instantiate(*seTemplate, transform().position(), engine::Quaternion::identity);
    auto* aud = se.GetComponent<engine::AudioSource>();
    // The sound object must outlive its clip, so its removal is delayed by the clip's length. With
    // no audio source or clip the delay is 0.
    engine::Destroy(se, aud && aud->clip ? aud->clip->length() : 0.0f);
}

void Explosion::Blow() {
    // The offset moves the origin of the force only. The query below stays on the object's
    // position, so an override changes the direction of the push but not which colliders are
    // found.
    const engine::Vector3 center = transform().position() + GetExplosionCenterOffset();
    for (engine::Collider* col : engine::Physics::OverlapSphere(transform().position(), range)) {
        engine::GameObject& obj = col->gameObject();
        auto* body = obj.GetComponent<engine::Rigidbody>();
        if (!body) {
            continue;
        }
        auto* physic = obj.GetComponent<Physic>();
        if (physic && physic->damageToPhysics) {
            // A kinematic body does not respond to forces, so it has to be freed before the push.
            body->SetIsKinematic(false);
        }
        float power = blastPower_common;
        // The ragdoll test comes first and wins over the wreck tag.
        if (TransMethod::IsRagdoll(obj)) {
            power = blastPower_ragdoll;
        } else if (obj.CompareTag("DeadVehicle")) {
            power = blastPower_destroyedVehicle;
        }
        body->AddExplosionForce(power, center, range, 1.0f, engine::ForceMode::Force);
    }
}

void Explosion::Inspect(engine::Inspector& out) const {
    out.Field("range", range);
    out.Field("baseDamage", baseDamage);
    out.Field("fxSize", fxSize);
}

}  // namespace game
