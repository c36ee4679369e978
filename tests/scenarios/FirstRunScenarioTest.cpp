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
#include "tests/common/ProgressDefaults.h"
#include "tests/common/StoreRuntime.h"
#include "tests/common/TempDir.h"

using engine::SaveDatabase;
using Table = SaveDatabase::Table;
using Value = SaveDatabase::Value;

namespace {

using Expected = testing_support::ExpectedKey;

std::vector<Expected> AllDefaults() {
    return testing_support::ProgressDefaults(
        [](int id) { return game::TransMethod::GetWeaponData(id)->cartonContent; });
}

std::optional<Value> Stored(const SaveDatabase& db, const Expected& e) {
    return testing_support::StoredValue(db, e);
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
        runtime = testing_support::MakeStoreRuntime(folder.path());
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
        for (int frame = 0; frame < 120 && runtime->activeSceneName() != name; ++frame) {
            runtime->Step();
        }
        ASSERT_EQ(runtime->activeSceneName(), name);
    }

    SaveDatabase& db() { return *runtime->Get<engine::PlatformService>().database(); }

    /// Every key holds its default, except those in `changed`, which hold the value given there.
    void ExpectStore(const char* run, const std::vector<Expected>& changed = {}) {
        EXPECT_EQ(db().Count(Table::Prefs) + db().Count(Table::Save), 228u) << run;
        EXPECT_EQ(db().Count(Table::Prefs), 6u) << run;
        for (Expected e : AllDefaults()) {
            for (const Expected& c : changed) {
                if (c.table == e.table && c.key == e.key) {
                    e.value = c.value;
                }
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

TEST_F(FirstRunScenario, FreshFolderHoldsEveryKeyWithItsDefaultAndASecondRunChangesOnlyTheClock) {
    PlayOnce();
    if (HasFatalFailure()) {
        return;
    }
    // The city's clock runs a minute per second of play: three minutes per run.
    ExpectStore("first run", {{Table::Prefs, "TIME", 483.0f}});
    // Progress made between the runs must survive the next start untouched.
    const std::vector<Expected> progress = {{Table::Prefs, "TIME", 486.0f},
                                            {Table::Prefs, "MONEY", 55},
                                            {Table::Save, "Mission/M3?tag=ClearCount", 2},
                                            {Table::Save, "HaveWeapon?tag=7", true},
                                            // With mission 3 cleared, entering from home offers the
                                            // rating at once and starts counting again.
                                            {Table::Prefs, "RATE_COUNT", 0}};
    db().SetInt(Table::Prefs, "MONEY", 55);
    db().SetInt(Table::Save, "Mission/M3?tag=ClearCount", 2);
    db().SetBool(Table::Save, "HaveWeapon?tag=7", true);
    PlayOnce();
    if (HasFatalFailure()) {
        return;
    }
    ExpectStore("second run", progress);
}

}  // namespace
