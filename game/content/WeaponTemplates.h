#pragma once
// The weapon model templates "Weapons/" + asset name: Pistol, Assault1, Shotgun1, SniperRifle, SMG,
// RPG, Grenade, C4 and Bat. Each is a small drawn box with a WeaponModel (the launcher's is an
// RPGModel) whose values come from "WeaponModel/" + the same name (WeaponModelParam):
//
//   Weapon_<name>   WeaponModel, local pose = the hand pose
//   +- Body         MeshRenderer (box of the record's size and colour)
//   +- Muzzle       where bullets and the flash appear; also the aimed transform (barrel forward)
//   +- Rocket       (RPG) the loaded rocket, hidden after a shot
//   +- HitBox       (Bat) the swing's damage volume: a trigger box with a kinematic body and a
//                   MeleeCol of type Bat, off until the swing's "on" event
//
// Guns carry no collider of their own, so a held model never blocks or hits anything.

namespace game {

/// Registers every weapon model template (once per program; RegisterContent calls it).
void RegisterWeaponTemplates();

}  // namespace game
