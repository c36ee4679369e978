// The first-start routine: every progress key with its type and default, created only when absent.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "StoreFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "tests/common/ProgressDefaults.h"

using engine::PlayerPrefs;
using engine::SaveDatabase;
using engine::SaveStore;

namespace {

using Table = SaveDatabase::Table;
using Value = SaveDatabase::Value;

using Expected = testing_support::ExpectedKey;

// Checks that the key-making routine fills an empty store with a complete set of defaults and
// afterwards adds only what is absent. The expected keys come from a shared list that is given the
// same CartonOf function the fixture hands to the routine, so both sides draw on the real weapon
// records. Tests prepare the store through PlayerPrefs and SaveStore, run the routine, and compare
// the database with the list. A restart replaces the database object, so db() is called afresh and
// its result is not kept across one.
std::vector<Expected> AllDefaults(int (*carton)(int)) {
    return testing_support::ProgressDefaults(carton);
}

// Unwraps the lookup without a check, so the key has to be in the store; the first test asserts
// Has before it calls this.
engine::SaveDatabase::Value Stored(const SaveDatabase& db, const Expected& e) {
    return testing_support::StoredValue(db, e).value();
}

using MakeSaveKeyTest = foundation_test::StoreFixture;

TEST_F(MakeSaveKeyTest, FreshStoreGetsAll228KeysWithTypesAndDefaults) {
    // Taken before the routine runs, so commits made earlier on this database do not enter the
    // difference.
    const auto commitsBefore = db().commits();
    MakeKeys();
    EXPECT_EQ(db().commits() - commitsBefore, 1u) << "a first start is one transaction";
    const auto all = AllDefaults(CartonOf);
    ASSERT_EQ(all.size(), 228u);
    EXPECT_EQ(db().Count(Table::Prefs), 6u);
    EXPECT_EQ(db().Count(Table::Save), 222u);
    // The table sizes add up to the list's 228 (6 + 222). With each listed key also found, an
    // unlisted key has no room unless the list repeats one.
    for (const Expected& e : all) {
        SCOPED_TRACE(e.key);
        ASSERT_TRUE(db().Has(e.table, e.key));
        // The comparison covers the type held as well as the number, so an integer 0 stored where
        // a float 0 is expected fails. The index in the message tells the two apart.
        EXPECT_EQ(Stored(db(), e), e.value) << "type index " << Stored(db(), e).index();
    }
    // The gun cartons are real: a zero would mean the records were not consulted.
    for (int id : {1, 3, 5, 7, 8, 10}) {
        EXPECT_GT(SaveStore::LoadInt("Ammo?tag=" + std::to_string(id)), 0);
    }
}

TEST_F(MakeSaveKeyTest, ExistingValuesSurviveAndOnlyMissingKeysAreAdded) {
    // An older store: some keys hold non-default values, the rest are missing.
    PlayerPrefs::SetInt("MONEY", 5000);
    PlayerPrefs::SetInt("RATE_COUNT", -1);
    PlayerPrefs::SetFloat("TIME", 1439.5f);
    SaveStore::Save("Ammo?tag=1", 3);
    SaveStore::Save("Ammo?tag=12", 4);
    SaveStore::Save("HaveChara?tag=2", false);
    SaveStore::Save("HaveWeapon?tag=7", true);
    SaveStore::Save("PlayerParam?tag=Life", 35.5f);
    SaveStore::Save("PlayerParam?tag=Chara", -1);
    SaveStore::Save("Mission/M10?tag=ClearCount", 4);
    SaveStore::Save("Mission/M14?tag=Task_Only_C4", true);
    MakeKeys();

    EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), 5000);
    EXPECT_EQ(PlayerPrefs::GetInt("RATE_COUNT"), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("TIME"), 1439.5f);
    EXPECT_EQ(SaveStore::LoadInt("Ammo?tag=1"), 3);
    EXPECT_EQ(SaveStore::LoadInt("Ammo?tag=12"), 4);
    // The fallback is the opposite of the saved value: a lost key would read as true and fail
    // here.
    EXPECT_FALSE(SaveStore::LoadBool("HaveChara?tag=2", true));
    EXPECT_TRUE(SaveStore::LoadBool("HaveWeapon?tag=7"));
    EXPECT_EQ(SaveStore::LoadFloat("PlayerParam?tag=Life"), 35.5f);
    EXPECT_EQ(SaveStore::LoadInt("PlayerParam?tag=Chara"), -1);
    EXPECT_EQ(SaveStore::LoadInt("Mission/M10?tag=ClearCount"), 4);
    EXPECT_TRUE(SaveStore::LoadBool("Mission/M14?tag=Task_Only_C4"));
    // ...and the missing ones arrived with their defaults.
    EXPECT_EQ(db().Count(Table::Prefs) + db().Count(Table::Save), 228u);
    // A missing key would come back as -7, which cannot pass for a carton count.
    EXPECT_EQ(SaveStore::LoadInt("Ammo?tag=3", -7), CartonOf(3));
}

TEST_F(MakeSaveKeyTest, RunningAgainInALaterProgramRunChangesNothing) {
    MakeKeys();
    PlayerPrefs::SetInt("RATE_COUNT", -1);
    SaveStore::Save("Mission/M3?tag=MinClearTime", 61.25f);
    // Reopening the same folder means the values compared below were read back from the database,
    // not from the old runtime.
    Restart();
    MakeKeys();
    Restart();
    MakeKeys();

    // Copied by value so that the two entries changed above can have their expectation replaced,
    // while the others must still hold their defaults.
    for (Expected e : AllDefaults(CartonOf)) {
        if (e.key == "RATE_COUNT") {
            e.value = -1;
        }
        if (e.key == "Mission/M3?tag=MinClearTime") {
            e.value = 61.25f;
        }
        SCOPED_TRACE(e.key);
        EXPECT_EQ(Stored(db(), e), e.value);
    }
    EXPECT_EQ(db().Count(Table::Prefs) + db().Count(Table::Save), 228u);
}

TEST_F(MakeSaveKeyTest, MissionKeysUseUnpaddedIds) {
    MakeKeys();
    EXPECT_TRUE(SaveStore::Exists("Mission/M9?tag=ClearCount"));
    EXPECT_TRUE(SaveStore::Exists("Mission/M10?tag=ClearCount"));
    EXPECT_FALSE(SaveStore::Exists("Mission/M09?tag=ClearCount"));
    // Ids run from 0 to 14, so 15 is the first that must have no keys.
    EXPECT_FALSE(SaveStore::Exists("Mission/M15?tag=ClearCount"));
}

TEST_F(MakeSaveKeyTest, ComponentMakesTheKeysWhenItWakes) {
    auto& object = engine::GameObject::Create("SaveKeys");
    // Holding the build open delays the component's wake until EndBuild. Without it the keys could
    // be made before cartonContentOf is assigned.
    runtime().BeginBuild();
    auto& keys = object.AddComponent<game::MakeSaveKey>();
    keys.cartonContentOf = CartonOf;
    EXPECT_FALSE(PlayerPrefs::HasKey("MONEY"));  // nothing before set-up
    runtime().EndBuild();
    EXPECT_EQ(db().Count(Table::Prefs) + db().Count(Table::Save), 228u);
}

TEST_F(MakeSaveKeyTest, CartonsAreOnlyAskedForMissingAmmunitionKeys) {
    for (int id : {1, 3, 5, 7, 8, 10}) {
        SaveStore::Save("Ammo?tag=" + std::to_string(id), 1);
    }
    game::MakeSaveKey keys;
    int asked = 0;
    // Counts the calls and supplies the content at once: the single call after the deletion
    // returns 1, which is the value then found under the key.
    keys.cartonContentOf = [&asked](int) { return ++asked; };
    keys.MakeKeys();
    EXPECT_EQ(asked, 0);
    SaveStore::DeleteKey("Ammo?tag=8");
    keys.MakeKeys();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(SaveStore::LoadInt("Ammo?tag=8"), 1);
}

}  // namespace
