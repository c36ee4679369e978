/*
 * Decides from the save whether a weapon is offered itself or as a carton for it, then sets name,
 * icon, carton text and price to match. The weapon's record comes through the shop, so buyDialog
 * and its weaponManager must be set before Initialize runs.
 */
#include "game/ui/BuyItem_Weapon.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Assert.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponManager.h"
#include "game/foundation/LangNum.h"
#include "game/foundation/SaveKey.h"
#include "game/ui/BuyDialog.h"

namespace game {

namespace {

/// "Pistola" → "pistola", "Fusil de asalto" → "fusil de asalto"; "SMG" stays: an acronym.
std::string JoinedSpanishName(const std::string& name) {
    // True when no character is a lower-case letter, so a name of capitals and digits also counts
    // as an acronym and keeps its spelling.
    const bool acronym =
        std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::islower(c); });
    if (name.empty() || acronym || !std::isupper(static_cast<unsigned char>(name[0]))) {
        return name;
    }
    std::string out = name;
    out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace

std::string BuyItem_Weapon::AmmoLabel(const WeaponData& data, int langNum) {
    switch (langNum) {
        case LangNum::Japanese:
            return data.names[LangNum::Japanese] + "の弾";
        case LangNum::Spanish:
            return "Municiones de " + JoinedSpanishName(data.names[LangNum::Spanish]);
        // A language number other than Japanese or Spanish gets the English wording.
        default:
            return "Ammo for " + data.names[LangNum::English];
    }
}

void BuyItem_Weapon::Initialize(int newId) {
    BuyItem::Initialize(newId);
    ENGINE_ASSERT(nameTxt && bulletImg && cartonContent,
                  "BuyItem_Weapon needs its name, bullet icon and carton text");
    auto data = buyDialog->weaponManager->Get(id);
    ENGINE_ASSERT(data, "BuyItem_Weapon for a weapon without a record");
    image->sprite = data->sprite;
    // Ownership is read once per Initialize, so an offer turns from body to ammunition only when
    // it is filled again.
    const bool owned = engine::SaveStore::LoadBool(SaveKey::WithId(SaveKey::HaveWeapon, id));
    type = owned ? Type::Ammo : Type::Body;
    const int lang = LangNum::Get();
    nameTxt->text = data->names[static_cast<std::size_t>(lang)];
    // Hidden first, so that only the branch for a gun's ammunition has to turn it on.
    bulletImg->SetActive(false);
    if (type == Type::Body) {
        cartonContent->gameObject().SetActive(false);
        ShowPrice(data->bodyPrice);
        return;
    }
    if (data->type == WeaponData::Type::Gun) {
        nameTxt->text = AmmoLabel(*data, lang);
        bulletImg->SetActive(true);
    }
    cartonContent->gameObject().SetActive(true);
    cartonContent->text = "x" + std::to_string(data->cartonContent);
    ShowPrice(data->ammoPrice);
}

}  // namespace game
