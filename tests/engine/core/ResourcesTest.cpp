// Data assets: typed records, clear errors naming file and field, unsafe paths refused.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"

using namespace engine;

namespace {

struct Carton {
    int weaponId = 0;
    int count = 0;
    void Read(const JsonReader& r) {
        r.Field("weaponId", weaponId);
        r.Field("count", count);
    }
};

struct GunRecord {
    std::array<std::string, 3> names;
    int price = 0;
    float range = 0.0f;
    bool automatic = false;
    Vector3 muzzle;
    std::vector<Carton> cartons;
    int magazine = 12;  // optional
    void Read(const JsonReader& r) {
        r.Field("names", names);
        r.Field("price", price);
        r.Field("range", range);
        r.Field("automatic", automatic);
        r.Field("muzzle", muzzle);
        r.Field("cartons", cartons);
        r.Optional("magazine", magazine);
    }
};

struct ResourcesTest : ::testing::Test {
    testing_support::TempDir assets{"brakvale-assets"};
    std::unique_ptr<Runtime> runtime;

    void SetUp() override {
        RuntimeDef def = DefaultRuntimeDef();
        def.assetsDir = assets.path();
        runtime = std::make_unique<Runtime>(def);
    }
    void Write(const std::string& path, const std::string& text) {
        auto file = assets.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

const char* kGoodGun = R"({"names": ["Pistol", "ピストル", "Pistola"], "price": 100, "range": 35,
  "automatic": false, "muzzle": [0, 0.1, 0.4], "cartons": [{"weaponId": 1, "count": 24}]})";

}  // namespace

TEST_F(ResourcesTest, LoadsTypedRecordWithOptionalDefaultsAndCachesIt) {
    Write("WeaponData/Pistol", kGoodGun);
    auto gun = Resources::Load<GunRecord>("WeaponData/Pistol");
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->names[1], "ピストル");
    EXPECT_EQ(gun->price, 100);
    EXPECT_FLOAT_EQ(gun->range, 35.0f);
    EXPECT_FLOAT_EQ(gun->muzzle.z, 0.4f);
    ASSERT_EQ(gun->cartons.size(), 1u);
    EXPECT_EQ(gun->cartons[0].count, 24);
    EXPECT_EQ(gun->magazine, 12);
    EXPECT_EQ(Resources::Load<GunRecord>("WeaponData/Pistol").get(), gun.get());
    EXPECT_EQ(Resources::Load<GunRecord>("WeaponData/None"), nullptr);
    EXPECT_TRUE(Resources::LastError().empty());
}

TEST_F(ResourcesTest, MalformedAssetsGiveNullAndAnErrorNamingFileAndField) {
    struct Case {
        const char* text;
        const char* expectInError;
    };
    const Case cases[] = {
        {R"({"names": ["a","b","c"], "price": 1,)", "assets/Bad.json: "},
        {R"({"names": ["a","b"], "price": 1, "range": 1, "automatic": true, "muzzle": [0,0,0], "cartons": []})",
         "field 'names': expected an array of 3 entries"},
        {R"({"names": ["a","b","c"], "price": "cheap", "range": 1, "automatic": true, "muzzle": [0,0,0], "cartons": []})",
         "field 'price': expected an integer"},
        {R"({"names": ["a","b","c"], "price": 1, "automatic": true, "muzzle": [0,0,0], "cartons": []})",
         "field 'range': missing"},
        {R"({"names": ["a","b","c"], "price": 1, "range": 1, "automatic": true, "muzzle": [0,0,0],
            "cartons": [{"weaponId": 1, "count": 2}, {"weaponId": 3.5, "count": 2}]})",
         "field 'cartons[1].weaponId': expected an integer"},
        {R"({"names": ["a","b","c"], "price": 1, "range": 1, "automatic": 1, "muzzle": [0,0,0], "cartons": []})",
         "field 'automatic': expected true or false"},
        {R"({"names": ["a","b","c"], "price": 1, "range": 1, "automatic": true, "muzzle": [0,0], "cartons": []})",
         "field 'muzzle': expected [x, y, z]"},
        {R"([1, 2, 3])", "expected an object"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "Bad" + (n ? std::to_string(n) : std::string());
        Write(path, c.text);
        testing_support::ExpectLoggedError expected(c.expectInError);
        EXPECT_EQ(Resources::Load<GunRecord>(path), nullptr) << c.text;
        EXPECT_NE(Resources::LastError().find("assets/" + path + ".json"), std::string::npos)
            << Resources::LastError();
        EXPECT_NE(Resources::LastError().find(c.expectInError), std::string::npos) << Resources::LastError();
        ++n;
    }
}

TEST_F(ResourcesTest, PathsOutsideTheAssetsFolderAreRefused) {
    Write("Inside", kGoodGun);
    for (const char* path : {"../Inside", "/etc/passwd", "a/../../b", "", "a//b", "a\\b", "./Inside"}) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        testing_support::ExpectLoggedError refused("is not a plain relative path");
        EXPECT_EQ(Resources::Load<GunRecord>(path), nullptr) << path;
    }
    EXPECT_TRUE(Resources::IsSafePath("MissionData/MD3/MD3_Info"));
}
