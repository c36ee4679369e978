// A damaged database file is moved aside (never silently replaced) and a fresh store is started.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>

#include "engine/platform/SaveDatabase.h"
#include "tests/common/LogCapture.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"

using engine::SaveDatabase;
using testing_support::LogCapture;
using TempFolder = testing_support::TempDir;

namespace {

using Table = SaveDatabase::Table;

// The file's bytes, or "<missing>".
std::string ReadAll(const std::filesystem::path& file) {
    // The error_code overload reports a missing file through `ec` instead of throwing.
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        return "<missing>";
    }
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file on
    // return. An existing file is emptied first.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Works through plain SQLite, so the file can get a shape the store itself would not create.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    sqlite3_close(raw);
}

// A real store with enough rows to span many pages, cut to a third of its length.
void MakeTruncated(const std::filesystem::path& file) {
    {
        // The inner scope closes the store before the file is cut, so nothing is written to it
        // afterwards.
        SaveDatabase db(file.parent_path());
        for (int i = 0; i < 2000; ++i) {
            db.SetInt(Table::Save, "Mission/M" + std::to_string(i) + "?tag=ClearCount", i);
        }
    }
    // The header page survives and still promises the full number of pages, while two thirds of
    // the content are gone.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3);
}

// A store whose key index of `save` is swapped with another table's: every page is sound (so
// quick_check passes), but the index no longer matches the rows it indexes.
void MakeIndexMismatch(const std::filesystem::path& file) {
    {
        SaveDatabase db(file.parent_path());
        db.SetInt(Table::Save, "PlayerParam?tag=Chara", 3);
    }
    // A TEXT PRIMARY KEY makes SQLite build an automatic index, so `spare` brings a second index
    // to swap with. Its one key differs from the key in `save`.
    RunSql(file,
           "CREATE TABLE spare (key TEXT PRIMARY KEY, type TEXT, value);"
           "INSERT INTO spare VALUES ('other', 'int', 1);");
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    // Looks up the page where an index starts. A failed prepare leaves a null statement, which
    // yields no row, so every failure ends as 0 and is caught by the checks below.
    auto rootOf = [&](const char* index) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &statement,
                           nullptr);
        // SQLITE_STATIC makes no copy; the name outlives the statement, which is finalized before
        // the lambda returns.
        sqlite3_bind_text(statement, 1, index, -1, SQLITE_STATIC);
        const int page = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
        sqlite3_finalize(statement);
        return page;
    };
    // Both pages are read before either is changed. With roots 3 and 5, the updates leave `save`
    // at 5 and `spare` at 3.
    const int save = rootOf("sqlite_autoindex_save_1"), spare = rootOf("sqlite_autoindex_spare_1");
    ASSERT_GT(save, 0);
    ASSERT_GT(spare, 0);
    // SQLite refuses plain updates of sqlite_schema, so writable_schema has to be turned on first.
    const std::string swap =
        "PRAGMA writable_schema=ON;"
        "UPDATE sqlite_schema SET rootpage = " +
        std::to_string(spare) +
        " WHERE name = 'sqlite_autoindex_save_1';"
        "UPDATE sqlite_schema SET rootpage = " +
        std::to_string(save) + " WHERE name = 'sqlite_autoindex_spare_1';";
    ASSERT_EQ(sqlite3_exec(raw, swap.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
    // The next connection reads the schema afresh and so sees the swapped pages.
    sqlite3_close(raw);
}

// One way to damage a database. `make` gets a path in an empty folder and has to leave the file
// closed.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

class SaveDatabaseDamage : public ::testing::TestWithParam<DamageCase> {};

// Opens a store on the damaged file, then checks three things in turn: the file moved aside, the
// single error that was logged, and the fresh store after a second opening.
TEST_P(SaveDatabaseDamage, IsMovedAsideReportedAndReplacedByAWorkingStore) {
    TempFolder folder;
    const auto file = folder / "brakvale.db";
    GetParam().make(file);
    const bool wasFile = std::filesystem::is_regular_file(file);
    // Taken before the store opens, since it is compared with the moved file later.
    const std::string before = wasFile ? ReadAll(file) : "";

    // Declared outside the store's scope, so errors logged while the store closes are counted too.
    LogCapture log;
    testing_support::ExpectLoggedError damaged("is damaged");
    std::optional<std::filesystem::path> aside;
    {
        SaveDatabase db(folder.path());
        ASSERT_TRUE(db.movedAsidePath().has_value());
        aside = db.movedAsidePath();
        EXPECT_TRUE(db.persistent());
        // No rows are carried over from the damaged file.
        EXPECT_EQ(db.Count(Table::Save), 0u);
        db.SetInt(Table::Save, "PlayerParam?tag=Chara", 4);
    }
    EXPECT_EQ(aside->parent_path(), folder.path());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(aside->filename().string().rfind("brakvale.db.damaged-", 0), 0u) << *aside;
    EXPECT_TRUE(std::filesystem::exists(*aside));
    if (wasFile) {
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
        EXPECT_TRUE(ReadAll(*aside) == before) << "the old bytes are kept as they were";
    }

    const auto errors = log.At(engine::Log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The one error has to name both the original path and the place the file went to.
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(aside->string()), std::string::npos) << errors[0];

    SaveDatabase reopened(folder.path());
    EXPECT_EQ(reopened.movedAsidePath(), std::nullopt) << "the fresh store is healthy";
    // The swapped-index case had stored 3 under this key, so 4 can only come from the fresh store.
    EXPECT_EQ(reopened.GetInt(Table::Save, "PlayerParam?tag=Chara", 0), 4);
}

// The cases range from bytes that are no database at all to files SQLite opens without complaint
// but whose tables or index do not fit.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveDatabaseDamage,
    ::testing::Values(DamageCase{"GarbageBytes",
                                 [](const std::filesystem::path& f) {
                                     std::string bytes(8192, '\0');
                                     for (std::size_t i = 0; i < bytes.size(); ++i) {
                                         // A repeatable pattern with values from 0 to 250,
                                         // beginning 0, 138, 25. It does not begin with the text
                                         // that opens every SQLite file.
                                         bytes[i] = static_cast<char>(i * 7919 % 251);
                                     }
                                     WriteAll(f, bytes);
                                 }},
                      DamageCase{"TruncatedDatabase", MakeTruncated},
                      DamageCase{"WrongTableShape",
                                 [](const std::filesystem::path& f) {
                                     // A sound SQLite file, so only the shape of its table can
                                     // give it away.
                                     RunSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER)");
                                 }},
                      DamageCase{"KeyIsNotThePrimaryKey",
                                 [](const std::filesystem::path& f) {
                                     // The key column is there, but without a primary key nothing
                                     // keeps its values unique.
                                     RunSql(f, "CREATE TABLE save (key TEXT, type TEXT, value)");
                                 }},
                      DamageCase{"EmptyFileWithNoLog",
                                 [](const std::filesystem::path& f) { WriteAll(f, ""); }},
                      DamageCase{"IndexNoLongerMatchesItsTable", MakeIndexMismatch}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

// A log may hold writes that never reached the database, so it has to travel with the file it
// belongs to.
TEST(SaveDatabaseDamageSideFiles, LogIsKeptUntouchedBesideTheMovedDatabase) {
    TempFolder folder;
    WriteAll(folder / "brakvale.db", std::string(4096, 'x'));
    WriteAll(folder / "brakvale.db-wal", "old log");
    WriteAll(folder / "brakvale.db-shm", "old shm");
    LogCapture log;
    testing_support::ExpectLoggedError damaged("is damaged");
    SaveDatabase db(folder.path());
    ASSERT_TRUE(db.movedAsidePath().has_value());
    // SQLite finds a log by adding "-wal" to the database's name, so the moved pair still belongs
    // together.
    EXPECT_EQ(ReadAll(db.movedAsidePath()->string() + "-wal"), "old log");
    EXPECT_TRUE(std::filesystem::exists(db.movedAsidePath()->string() + "-shm"))
        << "the index is rebuilt by every reader, so only its presence is kept";
}

TEST(SaveDatabaseDamageSideFiles, ASecondDamageKeepsTheFirstCopy) {
    TempFolder folder;
    LogCapture log;
    testing_support::ExpectLoggedError damaged("is damaged");
    std::vector<std::filesystem::path> asides;
    // Both texts have 22 characters, so the files are equally long (22 + 4096 = 4118 bytes) and
    // their size cannot be what tells the two copies apart.
    for (const char* bytes : {"first damaged file....", "second damaged file..."}) {
        WriteAll(folder / "brakvale.db", std::string(bytes) + std::string(4096, '!'));
        // Closes at the end of each round, so the second round overwrites a fresh store that is no
        // longer open.
        SaveDatabase db(folder.path());
        ASSERT_TRUE(db.movedAsidePath().has_value());
        asides.push_back(*db.movedAsidePath());
    }
    ASSERT_NE(asides[0], asides[1]);
    EXPECT_EQ(ReadAll(asides[0]).substr(0, 5), "first");
    EXPECT_EQ(ReadAll(asides[1]).substr(0, 6), "second");
}

}  // namespace

namespace {

// A lock says nothing about the file's health: the store must run without it, leave it in place
// and find the old value once the lock is gone.
TEST(SaveDatabaseLocked, AFileLockedByAnotherConnectionIsNotMovedAside) {
    TempFolder folder;
    { SaveDatabase(folder.path()).SetInt(Table::Prefs, "MONEY", 70); }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "brakvale.db").c_str(), &holder), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read; the exclusive locking mode
    // shuts them out as well.
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        LogCapture log;
        testing_support::ExpectLoggedError inUse("in use by another process");
        // Opened while the holder's transaction is still running, so it cannot get at the file.
        SaveDatabase blocked(folder.path());
        EXPECT_FALSE(blocked.persistent());
        EXPECT_EQ(blocked.movedAsidePath(), std::nullopt);
        ASSERT_EQ(log.At(engine::Log::Level::Error).size(), 1u);
        EXPECT_NE(log.At(engine::Log::Level::Error)[0].find("in use"), std::string::npos);
    }
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode a commit keeps the file lock; closing the connection is what
    // releases it.
    sqlite3_close(holder);
    SaveDatabase reopened(folder.path());
    EXPECT_EQ(reopened.GetInt(Table::Prefs, "MONEY", 0), 70);
}

}  // namespace
