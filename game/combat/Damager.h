#pragma once
// Damager: the component on whatever does the hurting (bullets, pellets, fists, bats, moving cars,
// thrown items). Its trigger volume turns each collider it touches into an AttackedData for that
// object's ObjStatus.
//
// This is the first part of the class: who caused an attack (Source, which every attack record
// carries) and the values a damager is set up with. The contact-to-attack handler joins it with the
// projectiles and melee volumes that use it.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace game {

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
    /// Life removed per contact (set on the object or by its creator).
    float damage = 0.0f;
    /// The player's world position when the attack was launched; none unless the player launched it.
    std::optional<engine::Vector3> playerPos;
    /// World contact point of the latest hit.
    engine::Vector3 hitPos;

    void SetPlayerPos(std::optional<engine::Vector3> pos) { playerPos = pos; }
};

}  // namespace game
