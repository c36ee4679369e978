// Round trips, typed reads and the on-disk form of the progress database and its two facades.

#include "engine/platform/SaveDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveStore.h"
#include "tests/common/LogCapture.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"

using engine::PlayerPrefs;
using engine::SaveDatabase;
using engine::SaveStore;
using testing_support::LogCapture;
using TempFolder = testing_support::TempDir;

namespace {

// Each test gets its own database inside its own folder, installed as the current instance, which
// is how the static PlayerPrefs and SaveStore calls reach it. folder_ is declared before db_, so
// members are destroyed in the order that closes the database before its folder goes away.
class SaveDatabaseTest : public ::testing::Test {
  protected:
    void Open() {
        db_ = std::make_unique<SaveDatabase>(folder_.path());
        SaveDatabase::SetCurrent(db_.get());
    }
    // Plays the part of a restart. The reset closes the old instance before Open builds the next;
    // the assignment in Open alone would construct the new one first and leave two instances on
    // the same file for a moment. Values read after this call have come back from disk.
    void Reopen() {
        db_.reset();
        Open();
    }
    void SetUp() override { Open(); }
    void TearDown() override { db_.reset(); }

    // Rows as SQLite holds them: key -> (type column, value as text).
    std::map<std::string, std::pair<std::string, std::string>> RawRows(const char* table) {
        sqlite3* raw = nullptr;
        // Reads through a separate read-only connection, so the result does not depend on
        // SaveDatabase's own decoding. EXPECT is used because a fatal ASSERT cannot appear in a
        // function that returns a value.
        EXPECT_EQ(sqlite3_open_v2((folder_ / "brakvale.db").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        std::map<std::string, std::pair<std::string, std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        // typeof puts the storage class in front of the value: the integer 12 comes back as
        // "integer:12", while the text 12 would come back as "text:12". The table name is joined
        // into the SQL because SQLite cannot bind an identifier as a parameter.
        const std::string sql = std::string("SELECT key, type, typeof(value) || ':' || value FROM ") + table;
        EXPECT_EQ(sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto text = [&](int i) {
                // SQLite returns unsigned char text that stays valid just until the next step, so
                // it is cast and copied into a string here.
                return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)));
            };
            rows[text(0)] = {text(1), text(2)};
        }
        // The statement has to be finalized first; sqlite3_close refuses with SQLITE_BUSY while
        // one is still open.
        sqlite3_finalize(statement);
        sqlite3_close(raw);
        return rows;
    }

    TempFolder folder_;
    std::unique_ptr<SaveDatabase> db_;
};

// Most reads pass a default that differs from the stored value, so a lost row shows up as a wrong
// result instead of passing by luck. The fractions used, such as 479.25 and 87.5, are exact in
// binary, which is why plain equality works on floats.
TEST_F(SaveDatabaseTest, EveryTypeSurvivesCloseAndReopenInBothTables) {
    PlayerPrefs::SetInt("MONEY", 5000);
    PlayerPrefs::SetFloat("TIME", 479.25f);
    PlayerPrefs::SetInt("RATE_COUNT", -1);
    SaveStore::Save("PlayerParam?tag=Life", 87.5f);
    SaveStore::Save("PlayerParam?tag=Chara", 2);
    SaveStore::Save("HaveChara?tag=2", true);
    SaveStore::Save("HaveChara?tag=3", false);
    // The list covers both ends of the int range. The lowest int is written as -2147483647 - 1
    // because 2147483648 by itself does not fit an int.
    SaveStore::Save("List?tag=Order", std::vector<int>{3, -1, 2147483647, -2147483647 - 1});
    SaveStore::Save("List?tag=Empty", std::vector<int>{});
    // The key holds both kinds of quote and a piece of SQL. It round-trips only if keys are
    // handled as data and not as part of the statement text.
    SaveStore::Save("It's \"quoted\"; DROP TABLE save; --", 7);
    Reopen();

    EXPECT_TRUE(db_->persistent());
    EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), 5000);
    EXPECT_EQ(PlayerPrefs::GetFloat("TIME"), 479.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("RATE_COUNT", 2), -1);
    EXPECT_EQ(SaveStore::LoadFloat("PlayerParam?tag=Life", 100.0f), 87.5f);
    EXPECT_EQ(SaveStore::LoadInt("PlayerParam?tag=Chara", -5), 2);
    EXPECT_TRUE(SaveStore::LoadBool("HaveChara?tag=2", false));
    EXPECT_FALSE(SaveStore::LoadBool("HaveChara?tag=3", true));
    EXPECT_EQ(SaveStore::LoadIntList("List?tag=Order"),
              (std::vector<int>{3, -1, 2147483647, -2147483647 - 1}));
    EXPECT_TRUE(SaveStore::Exists("List?tag=Empty"));
    // An empty list is a stored value, distinct from a missing key: the default {9} must not come
    // back.
    EXPECT_EQ(SaveStore::LoadIntList("List?tag=Empty", {9}), std::vector<int>{});
    EXPECT_EQ(SaveStore::LoadInt("It's \"quoted\"; DROP TABLE save; --"), 7);
    // Three keys went through PlayerPrefs and seven through SaveStore, so each facade writes to
    // its own table and the odd key above added exactly one row.
    EXPECT_EQ(db_->Count(SaveDatabase::Table::Prefs), 3u);
    EXPECT_EQ(db_->Count(SaveDatabase::Table::Save), 7u);
}

TEST_F(SaveDatabaseTest, FileHoldsTypedRowsInTheDocumentedForm) {
    PlayerPrefs::SetInt("MONEY", 12);
    PlayerPrefs::SetFloat("TIME", 0.5f);
    SaveStore::Save("A?tag=b", true);
    SaveStore::Save("A?tag=list", std::vector<int>{1, -2, 3});
    db_.reset();  // checkpoints the log into the file

    using Row = std::pair<std::string, std::string>;
    const auto prefs = RawRows("prefs");
    // The type column is needed beside the value because SQLite has no boolean storage class: the
    // true below is held as integer:1 and would otherwise look like an int.
    EXPECT_EQ(prefs.at("MONEY"), (Row{"int", "integer:12"}));
    EXPECT_EQ(prefs.at("TIME"), (Row{"float", "real:0.5"}));
    const auto save = RawRows("save");
    EXPECT_EQ(save.at("A?tag=b"), (Row{"bool", "integer:1"}));
    EXPECT_EQ(save.at("A?tag=list"), (Row{"intlist", "text:1,-2,3"}));
    // A missing log file and an empty one both pass. exists comes first because this form of
    // file_size throws when the path is not there.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "brakvale.db-wal") &&
                 std::filesystem::file_size(folder_ / "brakvale.db-wal") > 0)
        << "closing leaves no log behind";
}

TEST_F(SaveDatabaseTest, TablesAreSeparateAndDeletesPersist) {
    // The same key goes into both tables with different values, so a read or a delete that reached
    // the wrong table would give itself away.
    PlayerPrefs::SetInt("K", 1);
    SaveStore::Save("K", 2);
    SaveStore::Save("Gone", 3);
    PlayerPrefs::SetInt("Other", 4);
    EXPECT_EQ(PlayerPrefs::GetInt("K"), 1);
    EXPECT_EQ(SaveStore::LoadInt("K"), 2);

    SaveStore::DeleteKey("Gone");
    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("K"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Other"));
    EXPECT_EQ(SaveStore::LoadInt("K"), 2) << "DeleteAll of prefs leaves the save table alone";
    EXPECT_FALSE(SaveStore::Exists("Gone"));

    // Deletes a single pref right after writing it, which checks that the removal reaches the disk
    // along with the write. The reopen above had already shown this for DeleteAll.
    PlayerPrefs::SetInt("K", 5);
    PlayerPrefs::DeleteKey("K");
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("K"));
}

// The first-start routine writes a default only where a key is missing.
TEST_F(SaveDatabaseTest, CreateIfAbsentKeepsExistingValues) {
    auto makeInt = [](const char* key, int value) {
        if (!SaveStore::Exists(key)) {
            SaveStore::Save(key, value);
        }
    };
    auto makePref = [](const char* key, int value) {
        if (!PlayerPrefs::HasKey(key)) {
            PlayerPrefs::SetInt(key, value);
        }
    };
    // First start: both keys are missing, so the defaults 24 and 0 are written. A stored 0 still
    // counts as present for HasKey.
    EXPECT_FALSE(SaveStore::Exists("Ammo?tag=1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("MONEY"));
    makeInt("Ammo?tag=1", 24);
    makePref("MONEY", 0);
    EXPECT_TRUE(SaveStore::Exists("Ammo?tag=1"));
    EXPECT_TRUE(PlayerPrefs::HasKey("MONEY"));

    SaveStore::Save("Ammo?tag=1", 3);
    PlayerPrefs::SetInt("MONEY", 5000);
    SaveStore::Save("HaveChara?tag=2", false);
    Reopen();
    // Second start: the helpers run again with the same defaults, but the keys now exist, so 3 and
    // 5000 must survive.
    makeInt("Ammo?tag=1", 24);
    makePref("MONEY", 0);
    // Presence has to be tested with Exists and not by the loaded value. A stored false looks like
    // "not set" to a value check, and the default true would then overwrite it.
    if (!SaveStore::Exists("HaveChara?tag=2")) {
        SaveStore::Save("HaveChara?tag=2", true);
    }
    EXPECT_EQ(SaveStore::LoadInt("Ammo?tag=1"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), 5000);
    EXPECT_FALSE(SaveStore::LoadBool("HaveChara?tag=2", true));
}

TEST_F(SaveDatabaseTest, NumbersReadAcrossIntAndFloatOtherTypesGiveTheDefaultEachWarningOnce) {
    LogCapture log;
    SaveStore::Save("PlayerParam?tag=Life", 100.0);  // a double literal is stored as a float
    EXPECT_EQ(db_->TypeOf(SaveDatabase::Table::Save, "PlayerParam?tag=Life"), SaveDatabase::Type::Float);
    // The two integer reads share one warning and the bool read gives the second, which makes the
    // two expected below. The float read matches the stored type and adds none.
    EXPECT_EQ(SaveStore::LoadInt("PlayerParam?tag=Life", -1), 100);
    EXPECT_EQ(SaveStore::LoadInt("PlayerParam?tag=Life", -1), 100);
    EXPECT_FALSE(SaveStore::LoadBool("PlayerParam?tag=Life", false));
    EXPECT_EQ(SaveStore::LoadFloat("PlayerParam?tag=Life"), 100.0f);
    EXPECT_EQ(log.At(engine::Log::Level::Warning).size(), 2u) << "one per key and requested type";

    SaveStore::Save("PlayerParam?tag=Life", 3);  // another type replaces the value and its type
    Reopen();
    EXPECT_EQ(SaveStore::LoadInt("PlayerParam?tag=Life"), 3);
    // An int converts to float, so the default 9 is ignored. A list cannot be made from a number,
    // so the next read returns its default {7}.
    EXPECT_EQ(SaveStore::LoadFloat("PlayerParam?tag=Life", 9.0f), 3.0f);
    EXPECT_EQ(SaveStore::LoadIntList("PlayerParam?tag=Life", {7}), std::vector<int>{7});

    // Floats read as integers round to the nearest and stay within the int range.
    struct Case {
        float stored;
        int read;
    };
    for (const Case c :
         {Case{2.5f, 2}, Case{2.6f, 3}, Case{-1.4f, -1}, Case{1e20f, std::numeric_limits<int>::max()},
          Case{-1e20f, std::numeric_limits<int>::min()}}) {
        // 2.5 reads as 2, so a half is not simply rounded up, while 2.6 reads as 3. Converting
        // 1e20 to int directly is undefined in C++, so such values must be clamped to the int
        // limits before the conversion.
        PlayerPrefs::SetFloat("MONEY", c.stored);
        EXPECT_EQ(PlayerPrefs::GetInt("MONEY"), c.read) << c.stored;
    }
}

// Covers a refused write over an existing key, which keeps 480, and one to a new key, which leaves
// it absent. Checking after a reopen shows that the file was not changed either. Each refusal logs
// one warning.
TEST_F(SaveDatabaseTest, NonFiniteFloatIsRefusedAndOldValueKept) {
    LogCapture log;
    PlayerPrefs::SetFloat("TIME", 480.0f);
    PlayerPrefs::SetFloat("TIME", std::numeric_limits<float>::quiet_NaN());
    SaveStore::Save("Life", std::numeric_limits<float>::infinity());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("TIME"), 480.0f);
    EXPECT_FALSE(SaveStore::Exists("Life"));
    EXPECT_EQ(log.At(engine::Log::Level::Warning).size(), 2u);
}

// Rows edited by hand (or by an older build) that do not match their type read as absent.
TEST_F(SaveDatabaseTest, UnreadableRowsReadAsAbsentAndTheRestLoads) {
    SaveStore::Save("Good", 1);
    // Closes the database before the raw connection below writes to the same file.
    db_.reset();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((folder_ / "brakvale.db").c_str(), &raw), SQLITE_OK);
    // Each row breaks its declared type in its own way: a gap between commas, a bool that is
    // neither 0 nor 1, text in an int, a type name that is not known, and 4294967296, which is 2
    // to the power 32 and too large for an int.
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO save VALUES ('BadList', 'intlist', '1,,2'), ('BadBool', 'bool', 2),"
                           "('BadInt', 'int', 'x'), ('BadType', 'string', 'x'), ('Big', 'int', 4294967296)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    // The capture starts before Open so that warnings raised while the rows are loaded are counted
    // too.
    LogCapture log;
    Open();
    // Bad rows do not condemn the whole file: it stays in place, and the good row beside them is
    // still readable.
    EXPECT_EQ(db_->movedAsidePath(), std::nullopt);
    EXPECT_EQ(SaveStore::LoadInt("Good"), 1);
    for (const char* key : {"BadList", "BadBool", "BadInt", "BadType", "Big"}) {
        EXPECT_FALSE(SaveStore::Exists(key)) << key;
    }
    const auto warnings = log.At(engine::Log::Level::Warning);
    ASSERT_EQ(warnings.size(), 5u);
    EXPECT_NE(warnings[0].find((folder_ / "brakvale.db").string()), std::string::npos)
        << "the warning names the file: " << warnings[0];
}

// nullopt means the text was refused as a whole; no partial list is returned. "1,,2" does not give
// {1, 2}, a space after a comma is refused, and 99999999999 is refused because it exceeds the int
// range.
TEST(SaveDatabaseIntList, TextFormParsesOnlyCommaSeparatedIntegers) {
    struct Case {
        const char* text;
        std::optional<std::vector<int>> list;
    };
    const Case cases[] = {
        {"", std::vector<int>{}}, {"5", std::vector<int>{5}}, {"1,-2,3", std::vector<int>{1, -2, 3}},
        {"1,", std::nullopt},     {",1", std::nullopt},       {"1,,2", std::nullopt},
        {"1, 2", std::nullopt},   {"x", std::nullopt},        {"99999999999", std::nullopt},
        {"[1,2]", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveDatabase::ParseIntList(c.text), c.list) << '"' << c.text << '"';
    }
    EXPECT_EQ(SaveDatabase::FormatIntList({1, -2, 3}), "1,-2,3");
}

// Without this the static pointer would dangle after the owner is gone, and the next call through
// it would touch freed memory.
TEST(SaveDatabaseCurrent, DestroyingTheCurrentInstanceClearsIt) {
    TempFolder folder;
    auto db = std::make_unique<SaveDatabase>(folder.path());
    SaveDatabase::SetCurrent(db.get());
    db.reset();
    EXPECT_EQ(SaveDatabase::Current(), nullptr);
}

TEST(SaveDatabaseFolder, MissingFolderIsCreated) {
    TempFolder folder;
    // Two missing levels, so creating just the last folder would not be enough.
    const auto nested = folder / "a" / "b";
    SaveDatabase db(nested);
    EXPECT_TRUE(db.persistent());
    EXPECT_EQ(db.path(), nested / "brakvale.db");
    EXPECT_TRUE(std::filesystem::exists(db.path()));
}

TEST(SaveDatabaseFolder, UnusableFolderFallsBackToMemoryWithAnError) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path());
    { std::ofstream(folder / "file") << "x"; }
    LogCapture log;
    testing_support::ExpectLoggedError inMemory("kept in memory only");
    SaveDatabase db(folder / "file" / "sub");  // a regular file where a folder should be
    EXPECT_FALSE(db.persistent());
    // Calls go to the instance directly because this test does not make it current. A value
    // written after the fallback must still be readable in the same session.
    db.SetInt(SaveDatabase::Table::Save, "k", 4);
    EXPECT_EQ(db.GetInt(SaveDatabase::Table::Save, "k", 0), 4) << "the session still works";
    ASSERT_EQ(log.At(engine::Log::Level::Error).size(), 1u);
    EXPECT_NE(log.At(engine::Log::Level::Error)[0].find("memory"), std::string::npos);
}

}  // namespace
