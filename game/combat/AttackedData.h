#pragma once
// AttackedData: one attack as the victim receives it. Every kind of damage (bullets, melee,
// explosions, cars, falls, spoiled food) reaches an object only as one of these records handed to
// its ObjStatus::Attacked; the victim keeps the last one it received.

#include <optional>

#include "engine/math/Vector3.h"
#include "game/combat/Damager.h"

namespace game {

struct AttackedData {
    /// Who caused the attack.
    Damager::Source source = Damager::Source::Player;
    /// Life to remove (>= 0).
    float damage = 0.0f;
    /// World point of the hit; none for explosions on characters and things and for direct callers
    /// (falls, food).
    std::optional<engine::Vector3> hitPos;
    /// The player's world position when the attack was launched; only for attacks the player
    /// launched with a weapon or a fist.
    std::optional<engine::Vector3> playerPos;

    AttackedData() = default;
    AttackedData(Damager::Source src, float dmg, std::optional<engine::Vector3> hit = std::nullopt,
                 std::optional<engine::Vector3> launchedFrom = std::nullopt)
        : source(src), damage(dmg), hitPos(hit), playerPos(launchedFrom) {}

    /// True for attacks that may raise the wanted level: the player's and explosions, never an NPC's.
    bool IsStarIncreaseSource() const {
        return source == Damager::Source::Player || source == Damager::Source::Explosion;
    }
};

}  // namespace game
