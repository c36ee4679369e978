#pragma once
// Bullet: a shot in flight. Made by EquipWeapon::SingleShot from the weapon model's template, aimed at
// the impact point; it flies straight along its own forward axis at `speed` and turns into one attack
// (the Damager rule) on the first collider it touches, then leaves impact smoke and destroys itself.
// One bullet hits at most once.
//
// Lifetime: at most LIFE_TIME seconds; a shot the player fired (playerPos set) with a weapon range
// also ends once it is farther than `range` from where the player stood. Fighters' bullets carry no
// playerPos and so fly until they hit or time runs out.
//
// The template gives the bullet a small trigger collider with sweptTrigger and a kinematic rigid body
// (so it cannot pass through thin walls between two physics steps) and puts it on BULLET_LAYER, which
// never touches itself (pellets of one shell start overlapping).
//
// Virtual operations, in slot order: the trigger-entry handler (extends Damager's; extended by
// Bullet_RPG), then the set-up step Start (replaced by Bullet_RPG, extended by Bullet_Shotgun).

#include <memory>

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

    /// Damager's handling of the contact, then impact smoke, then the bullet destroys itself. Contacts
    /// after the first are ignored (the collider is switched off at once).
    void OnTriggerEnter(engine::Collider& other) override;

    void Inspect(engine::Inspector& out) const override;

  protected:
    /// Makes sure BULLET_LAYER ignores itself in this runtime's physics world.
    void Awake() override;
    /// The set-up step: range from the weapon id; destruction after LIFE_TIME seconds.
    void Start() override;
    /// Flies forward by speed × frame time, then ends the shot beyond its range.
    void Update() override;
    /// The smoke at hitPos, turned to a random yaw and scaled to smokeSize.
    void Smoke() const;

    /// True once the bullet has hit something.
    bool hit_ = false;
};

}  // namespace game
