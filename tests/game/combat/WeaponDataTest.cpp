// The weapon records: every shipped asset loads, ids line up with the weapon table, and malformed
// records are refused with the file and field named.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "game/combat/WeaponData.h"
#include "game/combat/WeaponId.h"
#include "game/foundation/TransMethod.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"

using game::TransMethod;
using game::WeaponData;
namespace WeaponId = game::WeaponId;
using Type = game::WeaponData::Type;

namespace {

// Checks the weapon records from two sides: the shipped assets against one expected table, and
// hand-written bad JSON against the errors the loader reports. Each table row pairs an id and
// asset name with the type and English name its record must hold. Three tests walk that table,
// loading by path, looking up by id and comparing it with the folder, so a new asset needs a row
// here too. The last test points its runtime at a temporary folder instead. Each test builds its
// own runtime before the first load.
struct Row {
    int id;
    const char* asset;
    Type type;
    const char* english;
};
// The weapon table: ids, asset names and the type each record must have.
const Row kWeapons[] = {
    {WeaponId::BareHands, "None", Type::Melee, "Unarmed"},
    {WeaponId::Pistol, "Pistol", Type::Gun, "Pistol"},
    {WeaponId::Assault, "Assault1", Type::Gun, "Assault rifle"},
    {WeaponId::Shotgun, "Shotgun1", Type::Gun, "Shotgun"},
    {WeaponId::Sniper, "SniperRifle", Type::Gun, "Sniper rifle"},
    {WeaponId::SMG, "SMG", Type::Gun, "SMG"},
    {WeaponId::RPG, "RPG", Type::Gun, "Rocket launcher"},
    {WeaponId::Grenade, "Grenade", Type::Bomb, "Grenade"},
    {WeaponId::C4, "C4", Type::Bomb, "Remote control bomb"},
    {WeaponId::Bat, "Bat", Type::Melee, "Bat"},
};

TEST(WeaponDataAssets, EveryWeaponRecordLoadsWithItsIdTypeAndNames) {
    engine::Runtime runtime;
    for (const Row& row : kWeapons) {
        SCOPED_TRACE(row.asset);
        auto data = engine::Resources::Load<WeaponData>(std::string("WeaponData/") + row.asset);
        // ASSERT leaves the test on a failed load, since the checks below dereference the record.
        ASSERT_NE(data, nullptr) << engine::Resources::LastError();
        EXPECT_EQ(data->id, row.id);
        EXPECT_EQ(data->type, row.type);
        // The first of the names is the English one.
        EXPECT_EQ(data->names[0], row.english);
        for (const std::string& name : data->names) {
            EXPECT_FALSE(name.empty());
        }
        // Bare hands have no model; everything else names its template and icon.
        EXPECT_EQ(data->template_.empty(), row.id == WeaponId::BareHands);
        EXPECT_FALSE(data->sprite.empty());
        // Only guns and bombs are held to ammunition values; melee records may carry anything
        // there.
        if (row.type != Type::Melee) {
            // Drops carry a third of a carton, so a carton of fewer than 3 would drop nothing.
            EXPECT_GE(data->cartonContent, 3);
            EXPECT_GT(data->ammoPrice, 0);
        }
    }
}

TEST(WeaponDataAssets, LookupByIdFindsTheSameRecordsAndNothingForEmptyIds) {
    engine::Runtime runtime;
    std::set<int> withAsset;
    for (const Row& row : kWeapons) {
        if (row.id != WeaponId::Bat) {
            withAsset.insert(row.id);  // the bat is reached through the weapon list only
        }
    }
    // The sweep runs from one below zero to one past Max, so ids outside the range and unused ids
    // within it must give null as well.
    for (int id = -1; id <= WeaponId::Max + 1; ++id) {
        auto data = TransMethod::GetWeaponData(id);
        if (withAsset.count(id) != 0) {
            ASSERT_NE(data, nullptr) << id;
            EXPECT_EQ(data->id, id);
        } else {
            EXPECT_EQ(data, nullptr) << id;
        }
    }
}

TEST(WeaponDataAssets, TheFolderHoldsExactlyTheTenRecords) {
    engine::Runtime runtime;
    std::set<std::string> files;
    std::set<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator(runtime.def().assetsDir / "WeaponData")) {
        files.insert(entry.path().stem().string());
        auto data = engine::Resources::Load<WeaponData>("WeaponData/" + entry.path().stem().string());
        ASSERT_NE(data, nullptr) << engine::Resources::LastError();
        // Two files with the same stem would merge into one entry of the name set, but the second
        // load brings the same id again and fails here.
        EXPECT_TRUE(ids.insert(data->id).second) << "two records with id " << data->id;
    }
    std::set<std::string> expected;
    for (const Row& row : kWeapons) {
        expected.insert(row.asset);
    }
    // Comparing whole sets catches both a stray file without a row and a row without its file.
    EXPECT_EQ(files, expected);
}

TEST(WeaponDataRead, MalformedRecordsAreRefusedNamingTheField) {
    testing_support::TempDir assets{"brakvale-weapon-assets"};
    engine::RuntimeDef def = engine::DefaultRuntimeDef();
    // The folder has to be set before the runtime is constructed from this definition.
    def.assetsDir = assets.path();
    engine::Runtime runtime(def);
    // The valid remainder of a record, without braces, to be appended to a prefix ending in a
    // comma. Cases that break one of these fields spell out the whole record instead.
    const char* good = R"("names": ["a", "b", "c"], "bodyPrice": 1, "cartonContent": 2, "ammoPrice": 3)";
    struct Case {
        std::string json;
        const char* field;
    };
    const Case cases[] = {
        {std::string(R"({"type": "Laser", "id": 1, )") + good + "}", "type"},
        {std::string(R"({"type": 3, "id": 1, )") + good + "}", "type"},
        {std::string(R"({"type": "Gun", "id": 16, )") + good + "}", "id"},
        {std::string(R"({"type": "Gun", "id": -1, )") + good + "}", "id"},
        {R"({"type": "Gun", "id": 1, "names": ["a", "b"], "bodyPrice": 1, "cartonContent": 2, "ammoPrice": 3})",
         "names"},
        {R"({"type": "Gun", "id": 1, "names": ["a", "b", "c"], "bodyPrice": -1, "cartonContent": 2, "ammoPrice": 3})",
         "bodyPrice"},
        {R"({"type": "Gun", "id": 1, "names": ["a", "b", "c"], "bodyPrice": 1, "ammoPrice": 3})",
         "cartonContent"},
        {R"({"type": "Gun", "id": 1, "names": ["a", "b", "c"], "bodyPrice": 1, "cartonContent": 2.5, "ammoPrice": 3})",
         "cartonContent"},
        {std::string(R"({"type": "Gun", "id": 1, "template": 7, )") + good + "}", "template"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A path per case, Bad0 to Bad8, so an error left over from an earlier case cannot satisfy
        // the file name check.
        const std::string path = "WeaponData/Bad" + std::to_string(n++);
        std::filesystem::create_directories(assets.path() / "WeaponData");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the load.
        std::ofstream(assets.path() / (path + ".json")) << c.json;
        SCOPED_TRACE(c.json);
        // Must exist before the load that logs the error. The opening quote keeps a short field
        // such as id from matching inside another word.
        testing_support::ExpectLoggedError refused(std::string("'") + c.field);
        EXPECT_EQ(engine::Resources::Load<WeaponData>(path), nullptr);
        const std::string& error = engine::Resources::LastError();
        EXPECT_NE(error.find(path + ".json"), std::string::npos) << error;
        EXPECT_NE(error.find(std::string("'") + c.field), std::string::npos) << error;
    }
    // The same text with a valid type loads, so the cases above fail for the reason named.
    std::ofstream(assets.path() / "WeaponData/Fine.json")
        << std::string(R"({"type": "Bomb", "id": 14, )") + good + "}";
    auto fine = engine::Resources::Load<WeaponData>("WeaponData/Fine");
    ASSERT_NE(fine, nullptr) << engine::Resources::LastError();
    EXPECT_EQ(fine->type, Type::Bomb);
    // The loader accepts a carton of 2; the minimum of 3 is asked only of the shipped assets.
    EXPECT_EQ(fine->cartonContent, 2);
    // Leaving the template out is allowed and gives an empty string, while a number in its place
    // is refused above.
    EXPECT_TRUE(fine->template_.empty());
}

}  // namespace
