/*
 * Fills the preference store and the save store with first-start values through small
 * create-if-absent helpers, so a stored value wins over the default given here. MakeKeys is the
 * entry: it opens one database batch and runs the five key groups inside it. Key names come from
 * SaveKey, the character and mission counts from BuyItemData and TransData, and the guns'
 * ammunition from the callback the scene wires.
 */
#include "game/foundation/MakeSaveKey.h"

#include "engine/core/Assert.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveDatabase.h"
#include "engine/platform/SaveStore.h"
#include "game/foundation/BuyItemData.h"
#include "game/foundation/SaveKey.h"
#include "game/foundation/TransData.h"

namespace game {

using engine::PlayerPrefs;
using engine::SaveStore;

void MakeSaveKey::MakePrefKey_Int(std::string_view key, int def) {
    // The test is on the key, not on its value, so a stored 0 counts as present: money spent down
    // to 0 is still 0 after the next start.
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetInt(key, def);
    }
}

void MakeSaveKey::MakePrefKey_Float(std::string_view key, float def) {
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetFloat(key, def);
    }
}

void MakeSaveKey::MakeESKey_bool(std::string_view key, bool value) {
    if (!SaveStore::Exists(key)) {
        SaveStore::Save(key, value);
    }
}

void MakeSaveKey::MakeESKey_int(std::string_view key, int value) {
    if (!SaveStore::Exists(key)) {
        SaveStore::Save(key, value);
    }
}

void MakeSaveKey::MakeESKey_float(std::string_view key, float value) {
    if (!SaveStore::Exists(key)) {
        SaveStore::Save(key, value);
    }
}

void MakeSaveKey::MakeKeys() const {
    // One commit for every key of a first start, not one per key.
    engine::SaveDatabase* db = engine::SaveDatabase::Current();
    ENGINE_ASSERT(db != nullptr, "the first-start routine runs before the runtime set a SaveDatabase");
    // The batch is a named local because it has to live until the function ends; it then spans the
    // five calls below.
    engine::SaveDatabase::Batch batch(*db);
    MakePreferenceKeys();
    MakePlayerKeys();
    MakeCharacterKeys();
    MakeWeaponKeys();
    MakeMissionKeys();
}

void MakeSaveKey::MakePreferenceKeys() {
    MakePrefKey_Int(SaveKey::Money, 0);
    MakePrefKey_Float(SaveKey::Time, 480.0f);  // minutes of the day: 08:00
    // WEAPON_KEYS marks the pistol as owned, so the weapon in hand at first start is one the
    // player has.
    MakePrefKey_Int(SaveKey::Weapon_Current, WeaponId::Pistol);
    MakePrefKey_Int(SaveKey::Showed_Controls, 0);
    MakePrefKey_Int(SaveKey::RateCount, 2);
    MakePrefKey_Int(SaveKey::Record_StarLevel, 0);
}

void MakeSaveKey::MakePlayerKeys() {
    MakeESKey_float(SaveKey::PlayerLife, 100.0f);
    // This index must match the character that MakeCharacterKeys marks as owned; change both
    // together.
    MakeESKey_int(SaveKey::PlayerChara, 2);
    MakeESKey_int(SaveKey::PlayerMat, 0);
}

void MakeSaveKey::MakeCharacterKeys() {
    // A longer price list gives each new index its own key on the next start, while the keys
    // already stored keep their values.
    for (int i = 0; i < static_cast<int>(BuyItemData::price_chara.size()); ++i) {
        MakeESKey_bool(SaveKey::WithId(SaveKey::HaveChara, i), i == 2);
    }
}

void MakeSaveKey::MakeWeaponKeys() const {
    for (const WeaponKeyDef& weapon : WEAPON_KEYS) {
        MakeESKey_bool(SaveKey::WithId(SaveKey::HaveWeapon, weapon.id), weapon.owned);
    }
    // Gun counts start at one carton, then the bomb counts at 0.
    for (const WeaponKeyDef& weapon : WEAPON_KEYS) {
        if (weapon.ammo != WeaponKeyDef::Ammo::Carton) {
            continue;
        }
        const std::string key = SaveKey::WithId(SaveKey::Ammo, weapon.id);
        if (SaveStore::Exists(key)) {
            continue;  // the carton is only looked up when it is needed
        }
        // Reached only when a gun's count is missing, so a store that has them all gets through
        // without the callback.
        ENGINE_ASSERT(cartonContentOf, "MakeSaveKey needs cartonContentOf to make ammunition keys");
        SaveStore::Save(key, cartonContentOf(weapon.id));
    }
    for (const WeaponKeyDef& weapon : WEAPON_KEYS) {
        if (weapon.ammo == WeaponKeyDef::Ammo::Zero) {
            MakeESKey_int(SaveKey::WithId(SaveKey::Ammo, weapon.id), 0);
        }
    }
}

void MakeSaveKey::MakeMissionKeys() {
    // Each mission gets 5 fixed keys and 8 weapon-challenge keys, 13 in all, which makes 195 for
    // 15 missions.
    for (int m = 0; m < TransData::ALL_MISSION_COUNT; ++m) {
        MakeESKey_int(SaveKey::MissionKey(m, SaveKey::PlayCount), 0);
        MakeESKey_int(SaveKey::MissionKey(m, SaveKey::ClearCount), 0);
        MakeESKey_float(SaveKey::MissionKey(m, SaveKey::MinClearTime), 0.0f);
        MakeESKey_bool(SaveKey::MissionKey(m, SaveKey::NoDamage), false);
        MakeESKey_bool(SaveKey::MissionKey(m, SaveKey::Range_Long), false);
        for (std::string_view suffix : SaveKey::Only_ByChallengeType) {
            MakeESKey_bool(SaveKey::MissionKey(m, suffix), false);
        }
    }
}

}  // namespace game
