/*
 * Builds a flat list of table, key and typed value, and reads the same keys back from a store in
 * the same form, so the two can be compared entry by entry. The type of each literal is part of
 * the expectation: 0 is an int, 0.0f a float and false a bool.
 */
#pragma once
// The progress store of a fresh start, written out from the key list (not from the code under test):
// every key with its table, type and default. The guns start with one carton; `carton(id)` gives it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SaveDatabase.h"

namespace testing_support {

struct ExpectedKey {
    engine::SaveDatabase::Table table;
    std::string key;
    engine::SaveDatabase::Value value;
};

inline std::vector<ExpectedKey> ProgressDefaults(const std::function<int(int)>& carton) {
    using Table = engine::SaveDatabase::Table;
    std::vector<ExpectedKey> all = {
        {Table::Prefs, "MONEY", 0},
        {Table::Prefs, "TIME", 480.0f},
        {Table::Prefs, "WEAPON_CURRENT", 1},
        {Table::Prefs, "SHOWED_CONTROLS", 0},
        {Table::Prefs, "RATE_COUNT", 2},
        {Table::Prefs, "RECORD_STARLEVEL", 0},
        {Table::Save, "PlayerParam?tag=Life", 100.0f},
        {Table::Save, "PlayerParam?tag=Chara", 2},
        {Table::Save, "PlayerParam?tag=Mat", 0},
    };
    // The comparison yields a bool: of tags 0 to 6 only 2 is owned, the same number as the Chara
    // default above.
    for (int i = 0; i < 7; ++i) {
        all.push_back({Table::Save, "HaveChara?tag=" + std::to_string(i), i == 2});
    }
    const std::pair<int, bool> owned[] = {{0, true},  {1, true},   {3, false}, {5, false}, {7, false},
                                          {8, false}, {10, false}, {12, true}, {14, true}};
    for (auto [id, has] : owned) {
        all.push_back({Table::Save, "HaveWeapon?tag=" + std::to_string(id), has});
    }
    // These ids get their carton whether owned or not: 3 starts unowned, yet its ammo is
    // carton(3). Ids 12 and 14 start owned with 0, and id 0 has no ammo key.
    for (int id : {1, 3, 5, 7, 8, 10}) {
        all.push_back({Table::Save, "Ammo?tag=" + std::to_string(id), carton(id)});
    }
    all.push_back({Table::Save, "Ammo?tag=12", 0});
    all.push_back({Table::Save, "Ammo?tag=14", 0});
    const char* flags[] = {"Task_NoDamage",     "Task_Range_Long",   "Task_Only_Unarmed", "Task_Only_Pistol",
                           "Task_Only_Assault", "Task_Only_Shotgun", "Task_Only_Sniper",  "Task_Only_SMG",
                           "Task_Only_Grenade", "Task_Only_C4"};
    // Each mission adds 3 records and 10 flags, so M0 to M14 give 15 * 13 = 195 entries.
    for (int m = 0; m < 15; ++m) {
        const std::string mission = "Mission/M" + std::to_string(m) + "?tag=";
        all.push_back({Table::Save, mission + "PlayCount", 0});
        all.push_back({Table::Save, mission + "ClearCount", 0});
        all.push_back({Table::Save, mission + "MinClearTime", 0.0f});
        for (const char* flag : flags) {
            all.push_back({Table::Save, mission + flag, false});
        }
    }
    return all;
}

/// What the store holds under the key, read as its stored type; nothing when the key is absent.
inline std::optional<engine::SaveDatabase::Value> StoredValue(const engine::SaveDatabase& db,
                                                              const ExpectedKey& e) {
    // The type comes from the store, not from e.value, so a key saved under another type comes
    // back as that type instead of being converted to the expected one.
    const auto type = db.TypeOf(e.table, e.key);
    if (!type) {
        return std::nullopt;
    }
    switch (*type) {
        case engine::SaveDatabase::Type::Int:
            return db.GetInt(e.table, e.key, 0);
        case engine::SaveDatabase::Type::Float:
            return db.GetFloat(e.table, e.key, 0.0f);
        case engine::SaveDatabase::Type::Bool:
            return db.GetBool(e.table, e.key, false);
        case engine::SaveDatabase::Type::IntList:
            return db.GetIntList(e.table, e.key, {});
    }
    // Reached only if the type is none of the four handled above.
    return std::nullopt;
}

}  // namespace testing_support
