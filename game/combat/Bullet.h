#pragma once
// Bullet: a shot in flight. Made by EquipWeapon::SingleShot from the weapon model's template, aimed at
// the impact point; it flies straight along its own forward axis at `speed` and turns into one attack
// (the Damager rule) on the first collider it touches, then leaves impact smoke and destroys itself.
// One bullet hits at most once.
//
// Each frame the bullet sweeps the part of its path it has just flown (from `firedFrom`, or from where
// it was made, on the first frame; what it starts inside counts as met at the start), so a shot made
// on or inside a collider, or flying several metres a frame, still meets the first collider along its
// whole path. Only solid colliders and volumes that take damage (StopsShots) stop it: pick-ups, clerk
// places and talk volumes let it pass. It never meets the figure that fired it (`shooter`).
//
// Lifetime: at most LIFE_TIME seconds; a shot the player fired (playerPos set) with a weapon range
// also ends once it is farther than `range` from where the player stood. Fighters' bullets carry no
// playerPos and so fly until they hit or time runs out.
//
// The template gives the bullet a small trigger collider and a kinematic rigid body and puts it on
// BULLET_LAYER, which never touches itself (pellets of one shell start overlapping). While the collider
// is off (a rocket before it arms) the bullet sweeps nothing and meets nothing.
//
// Virtual operations, in slot order: the trigger-entry handler (extends Damager's; extended by
// Bullet_RPG), then the set-up step Start (replaced by Bullet_RPG, extended by Bullet_Shotgun).

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/combat/Damager.h"
#include "game/combat/WeaponId.h"

namespace game {

class Bullet : public Damager {
  public:
    /// Seconds a bullet lives whatever happens.
    static constexpr float LIFE_TIME = 10.0f;
    /// The layer of bullets, pellets and rockets (named "Bullet" by the content); it does not collide
    /// with itself.
    static constexpr int BULLET_LAYER = 10;
    static constexpr const char* BULLET_LAYER_NAME = "Bullet";

    /// The weapon id the bullet belongs to (set on the template).
    int weaponID = WeaponId::BareHands;
    /// Metres per second along the bullet's forward axis (set on the template).
    float speed = 0.0f;
    /// Greatest distance from playerPos, metres; 0 = no limit. Set at set-up from the weapon range.
    float range = 0.0f;
    /// Impact smoke made at the contact point; may be empty.
    std::shared_ptr<const engine::Template> smokeTemplate;
    /// Uniform scale of the smoke.
    float smokeSize = 1.0f;
    /// Where the shot's path begins when the bullet is made elsewhere (the sniper rifle's bullet is
    /// made at the aim point, fired from the muzzle); none = where the bullet was made. Set by the
    /// shooter right after creation.
    std::optional<engine::Vector3> firedFrom;
    /// The figure that fired the shot: colliders of its hierarchy and its head never stop the bullet.
    engine::Ref<engine::GameObject> shooter;

    /// True when `other` stops a bullet: a solid collider, or a trigger that takes damage (the tags
    /// of the Damager rule, ragdoll limbs).
    static bool StopsShots(const engine::Collider& other);

    /// Damager's handling of the contact, then impact smoke, then the bullet destroys itself. Contacts
    /// after the first, colliders that do not stop shots and the shooter's own are ignored (the
    /// collider is switched off at the hit).
    void OnTriggerEnter(engine::Collider& other) override;

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Makes sure BULLET_LAYER ignores itself in this runtime's physics world.
    void Awake() override;
    /// The set-up step: range from the weapon id; destruction after LIFE_TIME seconds.
    void Start() override;
    /// Flies forward by speed × frame time, sweeps what it flew, then ends the shot beyond its range.
    void Update() override;
    /// Meets the first collider that stops it between `from` and where the bullet is now (also what
    /// contains `from` on the first sweep): the bullet is put at the contact and takes the hit.
    void Sweep(const engine::Vector3& from);
    /// True when `other` is part of the figure that fired the shot.
    bool IsShooter(const engine::Collider& other) const;
    /// The layers the bullet's own layer collides with.
    std::uint32_t HitMask() const;
    /// The smoke at hitPos, turned to a random yaw and scaled to smokeSize.
    void Smoke() const;

    /// True once the bullet has hit something.
    bool hit_ = false;
    /// The start of the path not swept yet; none before the first frame.
    std::optional<engine::Vector3> sweepFrom_;
    /// True once a sweep has looked at what the path starts inside.
    bool startChecked_ = false;
};

}  // namespace game
