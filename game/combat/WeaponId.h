#pragma once
// WeaponId: the weapon ids the whole game uses. The weapon list (WeaponManager::weaponDatas), the save
// keys "HaveWeapon?tag=" + id and "Ammo?tag=" + id, the fighters' parameters and the bullets all carry
// these values; data assets write them as plain numbers. Ids 2, 4, 6, 9, 11 and 13 have no weapon.
//
// Code names a weapon only through these constants; choices that depend on the weapon are tables keyed
// by them (see EquipWeapon, CharaAnim, AttackCtrlFighter, TransMethod).

namespace game::WeaponId {

inline constexpr int BareHands = 0;
inline constexpr int Pistol = 1;
inline constexpr int Assault = 3;
inline constexpr int Shotgun = 5;
inline constexpr int Sniper = 7;
inline constexpr int SMG = 8;
inline constexpr int RPG = 10;
inline constexpr int Grenade = 12;
inline constexpr int C4 = 14;
inline constexpr int Bat = 15;

/// The highest id; every id is in 0 .. Max, and tables indexed by id hold Count entries.
inline constexpr int Max = Bat;
inline constexpr int Count = Max + 1;

/// Whether `id` lies in 0 .. Max (a weapon or one of the empty ids).
constexpr bool InRange(long long id) {
    return id >= 0 && id <= Max;
}

}  // namespace game::WeaponId
