/*
 * Read fills a record field by field from JSON, and the kTypes table serves both directions: names
 * to values there, values to names in TypeName.
 */
#include "game/combat/WeaponData.h"

#include "game/combat/WeaponId.h"

namespace game {

namespace {

constexpr engine::JsonEnum<WeaponData::Type> kTypes[] = {
    {WeaponData::Type::Gun, "Gun"},
    {WeaponData::Type::Melee, "Melee"},
    {WeaponData::Type::Bomb, "Bomb"},
};

}  // namespace

const char* WeaponData::TypeName(Type type) {
    for (const auto& entry : kTypes) {
        if (entry.value == type) {
            return entry.name.data();
        }
    }
    // Reached only by a value that has no row in kTypes, so a new Type needs a row there to be
    // named.
    return "?";
}

void WeaponData::Read(const engine::JsonReader& r) {
    r.Field("type", type, kTypes);
    r.Field("id", id, engine::JsonRange::In(0, WeaponId::Max));
    r.Field("names", names);
    r.Field("bodyPrice", bodyPrice, engine::JsonRange::NonNegative());
    r.Field("cartonContent", cartonContent, engine::JsonRange::NonNegative());
    r.Field("ammoPrice", ammoPrice, engine::JsonRange::NonNegative());
    r.Optional("sprite", sprite);
    r.Optional("template", template_);
}

}  // namespace game
