// The real start of the game on a fresh data folder: Loading, Home, the start button, the city. The
// store must then hold every progress key with its default, and a second run must change none.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformService.h"
#include "engine/platform/SaveDatabase.h"
#include "engine/ui/Button.h"
#include "game/combat/WeaponData.h"
#include "game/content/Content.h"
#include "game/foundation/TransMethod.h"
#include "tests/common/TempDir.h"

using engine::SaveDatabase;
using Table = SaveDatabase::Table;
using Value = SaveDatabase::Value;

namespace {

struct Expected {
    Table table;
    std::string key;
    Value value;
};

// Every key of a fresh store, written out from the key list; guns start with one carton.
std::vector<Expected> AllDefaults() {
    std::vector<Expected> all = {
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
    for (int i = 0; i < 7; ++i) all.push_back({Table::Save, "HaveChara?tag=" + std::to_string(i), i == 2});
    const std::pair<int, bool> owned[] = {{0, true},  {1, true},   {3, false}, {5, false}, {7, false},
                                          {8, false}, {10, false}, {12, true}, {14, true}};
    for (auto [id, has] : owned) all.push_back({Table::Save, "HaveWeapon?tag=" + std::to_string(id), has});
    for (int id : {1, 3, 5, 7, 8, 10}) {
        all.push_back({Table::Save, "Ammo?tag=" + std::to_string(id),
                       game::TransMethod::GetWeaponData(id)->cartonContent});
    }
    all.push_back({Table::Save, "Ammo?tag=12", 0});
    all.push_back({Table::Save, "Ammo?tag=14", 0});
    const char* flags[] = {"Task_NoDamage",     "Task_Range_Long",   "Task_Only_Unarmed", "Task_Only_Pistol",
                           "Task_Only_Assault", "Task_Only_Shotgun", "Task_Only_Sniper",  "Task_Only_SMG",
                           "Task_Only_Grenade", "Task_Only_C4"};
    for (int m = 0; m < 15; ++m) {
        const std::string mission = "Mission/M" + std::to_string(m) + "?tag=";
        all.push_back({Table::Save, mission + "PlayCount", 0});
        all.push_back({Table::Save, mission + "ClearCount", 0});
        all.push_back({Table::Save, mission + "MinClearTime", 0.0f});
        for (const char* flag : flags) all.push_back({Table::Save, mission + flag, false});
    }
    return all;
}

std::optional<Value> Stored(const SaveDatabase& db, const Expected& e) {
    const auto type = db.TypeOf(e.table, e.key);
    if (!type) return std::nullopt;
    switch (*type) {
        case SaveDatabase::Type::Int:
            return db.GetInt(e.table, e.key, 0);
        case SaveDatabase::Type::Float:
            return db.GetFloat(e.table, e.key, 0.0f);
        case SaveDatabase::Type::Bool:
            return db.GetBool(e.table, e.key, false);
        case SaveDatabase::Type::IntList:
            return db.GetIntList(e.table, e.key, {});
    }
    return std::nullopt;
}

std::string Show(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::vector<int>>) {
                return SaveDatabase::FormatIntList(x);
            } else {
                return std::to_string(x);
            }
        },
        v);
}

class FirstRunScenario : public ::testing::Test {
  protected:
    FirstRunScenario() { game::RegisterContent(); }

    /// One start of the program on the data folder: start-up scene, Home, start button, a few
    /// seconds in the city. Leaves the runtime alive for the checks.
    void PlayOnce() {
        runtime.reset();
        engine::RuntimeDef def = engine::DefaultRuntimeDef();
        def.dataDir = folder.path();
        runtime = std::make_unique<engine::Runtime>(def);
        runtime->Get<engine::PlatformService>();
        ASSERT_TRUE(runtime->LoadNow("Loading"));
        RunUntilScene("Home");
        runtime->Step(30);
        engine::GameObject* start = engine::GameObject::Find("StartBtn");
        ASSERT_NE(start, nullptr);
        start->GetComponent<engine::Button>()->Click();
        RunUntilScene("Play");
        runtime->Advance(3.0f);
        EXPECT_NE(engine::GameObject::Find("City"), nullptr);
        EXPECT_NE(engine::GameObject::Find("MoveStick"), nullptr);
    }

    void RunUntilScene(const std::string& name) {
        for (int frame = 0; frame < 120 && runtime->activeSceneName() != name; ++frame) runtime->Step();
        ASSERT_EQ(runtime->activeSceneName(), name);
    }

    SaveDatabase& db() { return *runtime->Get<engine::PlatformService>().database(); }

    /// Every key holds its default, except those in `changed`, which hold the value given there.
    void ExpectStore(const char* run, const std::vector<Expected>& changed = {}) {
        EXPECT_EQ(db().Count(Table::Prefs) + db().Count(Table::Save), 228u) << run;
        EXPECT_EQ(db().Count(Table::Prefs), 6u) << run;
        for (Expected e : AllDefaults()) {
            for (const Expected& c : changed) {
                if (c.table == e.table && c.key == e.key) e.value = c.value;
            }
            const auto stored = Stored(db(), e);
            ASSERT_TRUE(stored.has_value()) << run << ": missing " << e.key;
            EXPECT_EQ(stored->index(), e.value.index()) << run << ": type of " << e.key;
            EXPECT_TRUE(*stored == e.value)
                << run << ": " << e.key << " = " << Show(*stored) << ", want " << Show(e.value);
        }
    }

    testing_support::TempDir folder{"brakvale-scenario"};
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(FirstRunScenario, FreshFolderHoldsEveryKeyWithItsDefaultAndASecondRunChangesNone) {
    PlayOnce();
    if (HasFatalFailure()) return;
    ExpectStore("first run");
    // Progress made between the runs must survive the next start untouched.
    const std::vector<Expected> progress = {{Table::Prefs, "MONEY", 55},
                                            {Table::Save, "Mission/M3?tag=ClearCount", 2},
                                            {Table::Save, "HaveWeapon?tag=7", true}};
    db().SetInt(Table::Prefs, "MONEY", 55);
    db().SetInt(Table::Save, "Mission/M3?tag=ClearCount", 2);
    db().SetBool(Table::Save, "HaveWeapon?tag=7", true);
    PlayOnce();
    if (HasFatalFailure()) return;
    ExpectStore("second run", progress);
}

}  // namespace
