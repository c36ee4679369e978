#pragma once
// The templates of everything a weapon creates: bullets (one per gun), the shotgun shell with its
// pellets, the rocket, the grenade, the remote bomb and the flying burger's ketchup shot, with the
// values of Tunables/Projectiles. Weapon models name them in their `bullet` field by these paths.
// Also the melee volumes that bodies (the fist) and the bat model carry.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/combat/MeleeCol.h"

namespace game {

namespace ProjectilePaths {
inline constexpr const char* Pistol = "Bullet/Pistol";
inline constexpr const char* Assault = "Bullet/Assault";
inline constexpr const char* Shotgun = "Bullet/Shotgun";
inline constexpr const char* Sniper = "Bullet/Sniper";
inline constexpr const char* SMG = "Bullet/SMG";
inline constexpr const char* RPG = "Bullet/RPG";
inline constexpr const char* Grenade = "Bullet/Grenade";
inline constexpr const char* C4 = "Bullet/C4";
inline constexpr const char* Ketchup = "Bullet/Ketchup";
}  // namespace ProjectilePaths

/// Names the bullet layer and registers the templates above. Called by RegisterContent.
void RegisterProjectileTemplates();

/// The layers a melee volume meets: all but sense volumes, waypoints, shots, cars' sensors and
/// damagers, the traffic's waypoint sphere and other melee volumes.
std::uint32_t MeleeHits();

/// Adds a melee volume under `holder` (the body's right hand for a punch, the bat model for a bat):
/// a child object with a trigger sphere (switched off until the swing's animation event), a
/// kinematic body so it meets static things too, an audio source and the MeleeCol with the hit
/// sound and values of its type. Returns the MeleeCol; its `col` is the collider to switch.
MeleeCol& AddMeleeCol(engine::GameObject& holder, MeleeCol::Type type);

}  // namespace game
