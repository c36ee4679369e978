// Data assets: typed records, clear errors naming file and field, unsafe paths refused.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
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
    // The reader calls this for each array entry and puts the entry's place before the field name,
    // so a fault in the second carton is reported as 'cartons[1].weaponId'.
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
        // An absent optional field leaves the member as it was, so the initial value 12 is the
        // default. An absent Field is an error instead.
        r.Optional("magazine", magazine);
    }
};

struct ResourcesTest : ::testing::Test {
    // Declared before the runtime, so it is destroyed after it and the folder outlives the runtime
    // that reads from it.
    testing_support::TempDir assets{"brakvale-assets"};
    std::unique_ptr<Runtime> runtime;

    // Each test gets its own runtime pointed at its own folder, so no cached record or error
    // carries over from another test.
    void SetUp() override {
        RuntimeDef def = DefaultRuntimeDef();
        def.assetsDir = assets.path();
        runtime = std::make_unique<Runtime>(def);
    }
    // Takes the path as Load does, without the extension, and makes the folders in between. The
    // temporary stream closes at the end of its statement, so the text is on disk before a load
    // follows.
    void Write(const std::string& path, const std::string& text) {
        auto file = assets.path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

// Leaves out 'magazine' to exercise the default, and holds a name outside ASCII to show that UTF-8
// text comes through unchanged.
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
    // The same pointer shows that the second load came from the cache and did not parse the file
    // again.
    EXPECT_EQ(Resources::Load<GunRecord>("WeaponData/Pistol").get(), gun.get());
    // A file that does not exist gives null without an error, unlike a malformed one. Callers can
    // therefore probe for an asset, and no logged error needs to be declared here.
    EXPECT_EQ(Resources::Load<GunRecord>("WeaponData/None"), nullptr);
    EXPECT_TRUE(Resources::LastError().empty());
}

TEST_F(ResourcesTest, MalformedAssetsGiveNullAndAnErrorNamingFileAndField) {
    struct Case {
        const char* text;
        const char* expectInError;
    };
    // The first text is cut off and the last is not an object. Each of the others has exactly one
    // faulty field, so the message can only be about that one.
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
        // Each case needs a path of its own, since a failed load is cached. The first is plain
        // 'Bad', which its expected text 'assets/Bad.json: ' relies on, and then come 'Bad1',
        // 'Bad2' and so on.
        const std::string path = "Bad" + (n ? std::to_string(n) : std::string());
        Write(path, c.text);
        // Declared before the load and ended with each pass, so every case must log its own error.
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
    // The paths climb out, start at the root, are empty, or hold an empty part, a backslash or a
    // dot part. './Inside' would lead to a real file, so the refusal rests on the form of the path
    // and not on what exists.
    for (const char* path : {"../Inside", "/etc/passwd", "a/../../b", "", "a//b", "a\\b", "./Inside"}) {
        EXPECT_FALSE(Resources::IsSafePath(path)) << path;
        testing_support::ExpectLoggedError refused("is not a plain relative path");
        EXPECT_EQ(Resources::Load<GunRecord>(path), nullptr) << path;
    }
    EXPECT_TRUE(Resources::IsSafePath("MissionData/MD3/MD3_Info"));
}

namespace {

struct Limits {
    enum class Kind { Gun = 0, Melee = 1, Bomb = 2 };
    // The table lets a file give the kind by number or by name. The error for a bad value lists
    // its entries, so a new kind must be added here as well.
    static constexpr JsonEnum<Kind> kKinds[] = {
        {Kind::Gun, "Gun"}, {Kind::Melee, "Melee"}, {Kind::Bomb, "Bomb"}};
    int count = 0;
    std::uint32_t stock = 0;
    float life = 1.0f;
    float volume = 1.0f;
    Kind kind = Kind::Gun;
    // The fields asked for here are also the only ones allowed. A name in the file that Read does
    // not ask for, such as 'lives', is refused, so even an optional field has to be listed.
    void Read(const JsonReader& r) {
        r.Field("count", count, JsonRange::NonNegative());
        // With no range given, the limits are those of the type: 4294967295 fits 32 unsigned bits,
        // while -1 and 4294967296 are refused.
        r.Optional("stock", stock);
        r.Field("life", life, JsonRange::Positive());
        r.Optional("volume", volume, JsonRange::In(0.0, 1.0));
        r.Field("kind", kind, kKinds);
    }
};

}  // namespace

// Each case is a fault that once slipped through: a number the parser cannot hold, an integer that
// wrapped to -1, a value outside its limits, an enum read by an unchecked cast, a misspelt field.
TEST_F(ResourcesTest, RecordValuesAreCheckedAgainstTheirLimitsEnumsAndKnownFields) {
    // A valid ending for the cases whose fault lies elsewhere. Cases that test 'life' or 'kind'
    // write both out themselves, so no field appears twice.
    const std::string rest = R"("life": 5, "kind": "Bomb")";
    struct Case {
        std::string text;
        const char* expectInError;
    };
    // The large numbers fail at different stages. 1e400 is too big for a double, so the parser
    // itself stops. 18446744073709551615 parses but would become -1 if cut down to an int. 1e39
    // fits a double but exceeds the float maximum of about 3.4e38.
    const Case cases[] = {
        {R"({"count": 1e400, )" + rest + "}",
         "field 'count': [json.exception.out_of_range.406] number overflow"},
        {R"({"count": 18446744073709551615, )" + rest + "}", "field 'count': integer out of range"},
        {R"({"count": 2, "stock": -1, )" + rest + "}", "field 'stock': integer out of range"},
        {R"({"count": 2, "stock": 4294967296, )" + rest + "}", "field 'stock': integer out of range"},
        {R"({"count": -1, )" + rest + "}", "field 'count': must not be negative"},
        {R"({"count": 2, "life": 0, "kind": 1})", "field 'life': must be greater than 0"},
        {R"({"count": 2, "volume": 1.5, )" + rest + "}", "field 'volume': must lie in 0..1"},
        {R"({"count": 2, "life": 1e39, "kind": 1})", "field 'life': number out of range"},
        {R"({"count": 2, "life": 5, "kind": 3})", "field 'kind': expected 0 (Gun), 1 (Melee) or 2 (Bomb)"},
        {R"({"count": 2, "life": 5, "kind": "Laser"})", "field 'kind': expected 0 (Gun)"},
        {R"({"count": 2, "lives": 5, )" + rest + "}", "field 'lives': unknown field"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = "Limits/Bad" + std::to_string(n++);
        Write(path, c.text);
        testing_support::ExpectLoggedError refused(c.expectInError);
        EXPECT_EQ(Resources::Load<Limits>(path), nullptr);
        EXPECT_NE(Resources::LastError().find("assets/" + path + ".json"), std::string::npos)
            << Resources::LastError();
        EXPECT_NE(Resources::LastError().find(c.expectInError), std::string::npos) << Resources::LastError();
    }
    // Values on the edge must pass: count 0 is not negative, stock is the largest 32-bit value,
    // and volume 0 belongs to 0..1. Life has no such edge value, because 0 itself is refused.
    Write("Limits/Good", R"({"count": 0, "stock": 4294967295, "life": 0.5, "volume": 0, "kind": 1})");
    auto good = Resources::Load<Limits>("Limits/Good");
    ASSERT_NE(good, nullptr) << Resources::LastError();
    EXPECT_EQ(good->stock, 4294967295u);
    EXPECT_EQ(good->kind, Limits::Kind::Melee) << "an enum by its number";
    Write("Limits/ByName", R"({"count": 0, "life": 0.5, "kind": "Bomb"})");
    ASSERT_NE(Resources::Load<Limits>("Limits/ByName"), nullptr) << Resources::LastError();
    EXPECT_EQ(Resources::Load<Limits>("Limits/ByName")->kind, Limits::Kind::Bomb) << "an enum by its name";
}

TEST_F(ResourcesTest, AFailedLoadIsReportedOnceAndNotReadAgain) {
    Write("WeaponData/Broken", R"({"names": ["a", "b"]})");
    {
        testing_support::ExpectLoggedError refused("WeaponData/Broken.json");
        testing_support::ExpectLoggedError other("WeaponData/Other.json");
        EXPECT_EQ(Resources::Load<GunRecord>("WeaponData/Broken"), nullptr);
        // Copied now, because the failing load of 'Other' replaces the last error before the
        // comparison below.
        const std::string first = Resources::LastError();
        // The file is now valid, so a null from the next load can only come from the remembered
        // failure.
        Write("WeaponData/Broken", kGoodGun);  // the file on disk is no longer read in this runtime
        Write("WeaponData/Other", R"({"names": 1})");
        EXPECT_EQ(Resources::Load<GunRecord>("WeaponData/Other"), nullptr);
        EXPECT_EQ(Resources::Load<GunRecord>("WeaponData/Broken"), nullptr);
        EXPECT_EQ(Resources::LastError(), first) << "the cached error is the last one again";
        // Two failed loads of the same path, yet one matching line: the cached failure sets
        // LastError again but does not log again.
        EXPECT_EQ(refused.matched(), 1) << "logged once";
    }
}

TEST_F(ResourcesTest, OnlyRegularFilesOfASaneSizeInsideTheAssetsFolderAreRead) {
    testing_support::TempDir outside{"brakvale-outside"};
    // The content is a valid record, so only the file's location can be the reason for refusing
    // it.
    std::ofstream(outside.path() / "Secret.json") << kGoodGun;
    std::filesystem::create_directories(assets.path() / "Links");
    // Both links have paths that look plain, so checking the text is not enough. One links the
    // file itself and the other a folder on the way to it, and the resolved path must be checked
    // in both cases.
    std::filesystem::create_symlink(outside.path() / "Secret.json", assets.path() / "Links/Out.json");
    std::filesystem::create_directory_symlink(outside.path(), assets.path() / "OutDir");
    Write("Real", kGoodGun);
    std::filesystem::create_symlink(assets.path() / "Real.json", assets.path() / "Links/In.json");
    // Opening a pipe that has no writer would block forever, so the file type has to be checked
    // before the file is opened.
    ASSERT_EQ(mkfifo((assets.path() / "Fifo.json").c_str(), 0600), 0);
    Write("Huge", "");
    // One byte over the limit is the smallest size that must be refused. Resizing reaches it
    // without writing the content.
    std::filesystem::resize_file(assets.path() / "Huge.json", ResourceCache::kMaxAssetBytes + 1);

    struct Case {
        const char* path;
        const char* expectInError;
    };
    const Case cases[] = {
        {"Links/Out", "resolves outside the assets folder"},
        {"OutDir/Secret", "resolves outside the assets folder"},
        {"Fifo", "is not a regular file"},
        {"Huge", "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        testing_support::ExpectLoggedError refused(c.expectInError);
        EXPECT_EQ(Resources::Load<GunRecord>(c.path), nullptr);
        EXPECT_NE(Resources::LastError().find(c.expectInError), std::string::npos) << Resources::LastError();
    }
    EXPECT_NE(Resources::Load<GunRecord>("Links/In"), nullptr) << "a link that stays inside is followed";
}
