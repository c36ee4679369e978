#pragma once
// Explosion: one blast, on rockets, grenades, remote bombs, exploding things and vehicle wrecks.
// Explode() makes, in order: the effect (Fx), damage to every tagged collider within `range` in three
// distance bands (TakeDamage), the blast sound through the scene's limiter (SE), and the physical blow
// that throws bodies, ragdolls and wrecks (Blow).
//
// Damage goes by the tag of each collider's object, every collider on its own (an object with two
// tagged colliders in range is attacked twice); colliders on the exploding object itself are skipped,
// those of its children are not:
//
//   "Thing", "Player", "NPC"  that object's ObjStatus         no hit point
//   "VehicleBody"             that object's ObjStatus         the collider's bounds point nearest the blast
//   "DamageTransmitter"       the transmitter's receiver      the same nearest point
//
// The record's source is Explosion, with no playerPos. Virtual operations, in slot order: Explode()
// (extended by GrenadeExplode), Blow(), GetExplosionCenterOffset() (replaced by the vehicle wreck).

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

namespace game {

class ObjStatus;
class SoundRestrict;

class Explosion : public engine::Behaviour {
  public:
    /// Explosion forces (newtons of a continuous force over one physics step).
    static constexpr float blastPower_common = 800.0f;
    static constexpr float blastPower_ragdoll = 5000.0f;
    static constexpr float blastPower_destroyedVehicle = 300000.0f;

    /// The blast effect and its uniform scale.
    std::shared_ptr<const engine::Template> fxTemplate;
    float fxSize = 1.0f;
    /// An object whose audio source plays the blast sound (it is destroyed after its clip).
    std::shared_ptr<const engine::Template> seTemplate;
    /// Blast radius in metres, for damage and for the blow (> 0).
    float range = 5.0f;
    /// Damage in the inner band.
    float baseDamage = 0.0f;
    /// The scene's limiter of blast sounds; may be empty until a target provides it (taken from the
    /// first damaged status's asset container) or the shooter sets it.
    engine::Ref<SoundRestrict> soundRestrict;

    /// The whole blast: Fx, TakeDamage, SE, then Blow.
    virtual void Explode();
    /// Pushes every rigid body in range: ragdolls with blastPower_ragdoll, burning wrecks ("DeadVehicle")
    /// with blastPower_destroyedVehicle, others with blastPower_common; kinematic things that carry a
    /// Physic with damageToPhysics are freed first.
    virtual void Blow();
    /// Offset of the blow's centre from the object's position; zero here.
    virtual engine::Vector3 GetExplosionCenterOffset() const { return engine::Vector3::zero; }

    /// Damage for an object at `position`: baseDamage closer than range / 3, two thirds of it up to
    /// 2 × range / 3, one third beyond (also beyond range, for a collider only partly inside).
    float CalcDamage(const engine::Vector3& position) const;

    void Inspect(engine::Inspector& out) const override;

  protected:
    void Fx() const;
    void TakeDamage();
    void SE();

  private:
    /// Takes soundRestrict from `target`'s asset container while it is still empty.
    void AdoptSoundRestrict(const ObjStatus& target);
};

}  // namespace game
