#include "game/combat/WeaponData.h"

#include <string>
#include <string_view>

#include "game/combat/WeaponId.h"

namespace game {

namespace {

constexpr std::array<WeaponData::Type, 3> kTypes = {WeaponData::Type::Gun, WeaponData::Type::Melee,
                                                    WeaponData::Type::Bomb};

void ReadNonNegative(const engine::JsonReader& r, std::string_view field, int& out) {
    r.Field(field, out);
    if (out < 0) {
        r.Fail(field, "must not be negative");
    }
}

}  // namespace

const char* WeaponData::TypeName(Type type) {
    switch (type) {
        case Type::Gun:
            return "Gun";
        case Type::Melee:
            return "Melee";
        case Type::Bomb:
            return "Bomb";
    }
    return "?";
}

void WeaponData::Read(const engine::JsonReader& r) {
    std::string typeName;
    r.Field("type", typeName);
    bool known = false;
    for (Type candidate : kTypes) {
        if (typeName == TypeName(candidate)) {
            type = candidate;
            known = true;
        }
    }
    if (!known) {
        r.Fail("type", "expected \"Gun\", \"Melee\" or \"Bomb\"");
    }
    r.Field("id", id);
    if (!WeaponId::InRange(id)) {
        r.Fail("id", "expected a weapon id from 0 to " + std::to_string(WeaponId::Max));
    }
    r.Field("names", names);
    ReadNonNegative(r, "bodyPrice", bodyPrice);
    ReadNonNegative(r, "cartonContent", cartonContent);
    ReadNonNegative(r, "ammoPrice", ammoPrice);
    r.Optional("sprite", sprite);
    r.Optional("template", template_);
}

}  // namespace game
