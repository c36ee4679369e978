#pragma once
// Damager: the component on whatever does the hurting (bullets, pellets, fists, bats, moving cars,
// thrown items). Its collider is a trigger volume; each collider entering it is turned into an
// AttackedData for the object behind it, by that collider's tag:
//
//   "Thing", "VehicleBody"   the ObjStatus on that object       damage       no blood
//   "Player", "NPC"          the ObjStatus on that object       damage       blood
//   "Head"                   the figure behind its HeadCol      damage × 2   blood
//   "DamageTransmitter"      the transmitter's receiver         damage       no blood
//   anything else            nobody
//
// Ragdoll limbs bleed too. Whatever was touched, a rigid body on the touched object is pushed along
// the damager's forward by damage / 5 (an impulse), after a Physic with damageToPhysics frees it.
// The trigger-entry handler is the one virtual operation; Bullet, MeleeCol, DamagerVehicle and the
// other damagers extend it and call it first.

#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class Template;
}  // namespace engine

namespace game {

struct AttackedData;

class Damager : public engine::Behaviour {
  public:
    /// Who caused an attack. The values are stable (records and logs carry them as integers).
    enum class Source {
        Player = 0,     ///< the player's weapons and fists, a car the player drives, falls, spoiled food
        NPC = 1,        ///< fighters' bullets, a car an NPC drives
        Explosion = 2,  ///< every explosion, whoever set it off
    };

    /// Set on the object or by whoever fires it.
    Source source = Source::Player;
    /// Life removed per contact (set on the object or by its creator); a head takes twice this.
    float damage = 0.0f;
    /// The player's world position when the attack was launched; none unless the player launched it.
    std::optional<engine::Vector3> playerPos;
    /// World contact point of the latest hit.
    engine::Vector3 hitPos;
    /// Blood effect made at hits on people and ragdolls; may be empty.
    std::shared_ptr<const engine::Template> bloodTemplate;

    void SetPlayerPos(std::optional<engine::Vector3> pos) { playerPos = pos; }

    /// The contact-to-attack rule above.
    void OnTriggerEnter(engine::Collider& other) override;

    /// True when a contact with `other` attacks something: one of the tags above, or a ragdoll limb.
    static bool TakesDamage(const engine::Collider& other);

  protected:
    /// The record of this damager's hit at `hitPos` with `dmg`.
    AttackedData MakeAttack(float dmg) const;
    /// Makes the blood effect at hitPos (identity rotation turned 90 degrees about its up axis).
    void Blood() const;
    /// Frees a Physic body and pushes the touched object's rigid body.
    void Push(engine::Collider& other) const;
};

}  // namespace game
