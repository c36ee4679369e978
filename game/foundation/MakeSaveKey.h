#pragma once
// MakeSaveKey: the first-start routine. At set-up it creates every progress key that is missing, with
// its default, and leaves every existing key as it is, so running it on every start (or from several
// scenes) is harmless and a store from an older installation gains exactly the keys it lacks.
//
// It must wake before any component reads progress: put it first in the start-up scene. The starting
// ammunition of each gun is the carton content of that weapon's record, which this routine asks of
// `cartonContentOf` (the weapon list's view); the scene builder wires it, for example:
//
//   auto& keys = go.AddComponent<MakeSaveKey>();
//   keys.cartonContentOf = [](int id) { return TransMethod::GetWeaponData(id)->cartonContent; };

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/combat/WeaponId.h"

namespace game {

class MakeSaveKey : public engine::Component {
  public:
    /// Rounds in one carton of weapon `id` (one of the ids with an ammunition key). Required.
    std::function<int(int weaponId)> cartonContentOf;

    /// One weapon id with ownership and ammunition keys, and its first-start values.
    struct WeaponKeyDef {
        int id;
        bool owned;
        /// The first ammunition is the weapon's carton content (else 0 for bombs, none for bare hands).
        enum class Ammo { None, Zero, Carton } ammo;
    };
    /// Every weapon id that has progress keys, in creation order. Other ids have none.
    static constexpr std::array<WeaponKeyDef, 9> WEAPON_KEYS = {{
        {WeaponId::BareHands, true, WeaponKeyDef::Ammo::None},
        {WeaponId::Pistol, true, WeaponKeyDef::Ammo::Carton},
        {WeaponId::Assault, false, WeaponKeyDef::Ammo::Carton},
        {WeaponId::Shotgun, false, WeaponKeyDef::Ammo::Carton},
        {WeaponId::Sniper, false, WeaponKeyDef::Ammo::Carton},
        {WeaponId::SMG, false, WeaponKeyDef::Ammo::Carton},
        {WeaponId::RPG, false, WeaponKeyDef::Ammo::Carton},
        {WeaponId::Grenade, true, WeaponKeyDef::Ammo::Zero},
        {WeaponId::C4, true, WeaponKeyDef::Ammo::Zero},
    }};

    /// Creates every missing key (the whole routine). Needs a current save database.
    void MakeKeys() const;

    // Create-if-absent writes: each stores its value only when the key does not exist yet.
    static void MakePrefKey_Int(std::string_view key, int def);
    static void MakePrefKey_Float(std::string_view key, float def);
    static void MakeESKey_bool(std::string_view key, bool value);
    static void MakeESKey_int(std::string_view key, int value);
    static void MakeESKey_float(std::string_view key, float value);

  protected:
    void Awake() override { MakeKeys(); }

  private:
    static void MakePreferenceKeys();
    static void MakePlayerKeys();
    static void MakeCharacterKeys();
    void MakeWeaponKeys() const;
    static void MakeMissionKeys();
};

}  // namespace game
