#pragma once
// WeaponData: the data record of one weapon, loaded from "WeaponData/" + its asset name
// (TransMethod::GetWeaponData). The scene's weapon list holds one per weapon id.
//
//   {"type": "Gun", "id": 1, "names": ["Pistol", "ピストル", "Pistola"], "bodyPrice": 100,
//    "cartonContent": 36, "ammoPrice": 20, "sprite": "Icons/Pistol", "template": "Weapons/Pistol"}

#include <array>
#include <string>

#include "engine/core/JsonReader.h"

namespace game {

struct WeaponData {
    /// Decides buttons and shop listing: the shop lists Gun and Bomb records only.
    enum class Type { Gun = 0, Melee = 1, Bomb = 2 };

    Type type = Type::Gun;
    /// The weapon id; equals the record's index in the weapon list (0 .. WeaponId::Max).
    int id = 0;
    /// Display name in English, Japanese, Spanish, read at the language index with no fallback.
    std::array<std::string, 3> names;
    /// Shop price of the weapon itself, in money (>= 0).
    int bodyPrice = 0;
    /// Rounds (or units) in one carton: the shop's carton, the first-start ammunition and the base
    /// of ammunition drops (>= 0).
    int cartonContent = 0;
    /// Shop price of one carton, in money (>= 0).
    int ammoPrice = 0;
    /// Asset path of the icon shown in the shop and the weapon selection; empty for none.
    std::string sprite;
    /// Asset path of the weapon model's template (a C++ keyword, hence the underscore); empty for
    /// bare hands, which have no model.
    std::string template_;

    /// Reads the record; every field but "sprite" and "template" is required. Throws AssetError
    /// (file and field) on a missing field, a wrong type, an unknown type name, an id outside
    /// 0 .. WeaponId::Max or a negative price or count.
    void Read(const engine::JsonReader& r);

    /// "Gun", "Melee" or "Bomb".
    static const char* TypeName(Type type);
};

}  // namespace game
