// Faults that are not damage: the file is kept as it is, the problem is reported as what it is and
// the session runs in memory; a second game on the same folder is refused; writes that start failing
// switch the store to memory once; a folder named like a SQLite URI is a folder; a batch is one commit.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "engine/platform/SaveDatabase.h"
#include "tests/common/LogCapture.h"
#include "tests/common/LoggedErrors.h"
#include "tests/common/TempDir.h"
#include "tests/engine/platform/FaultVfs.h"

using engine::SaveDatabase;
using testing_support::FaultVfs;
using testing_support::LogCapture;
using TempFolder = testing_support::TempDir;

namespace {

using Table = SaveDatabase::Table;

/// Files in `folder` whose name says they were moved aside as damaged.
int DamagedCopies(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The comparison yields 0 or 1, so each matching name adds one.
        count += entry.path().filename().string().find(".damaged-") != std::string::npos;
    }
    return count;
}

// The file's bytes, "<missing>" or "<folder>".
std::string ReadAll(const std::filesystem::path& file) {
    // Checked first because opening a folder for reading can succeed on Linux, which would make it
    // look like an empty file.
    if (std::filesystem::is_directory(file)) {
        return "<folder>";
    }
    std::ifstream in(file, std::ios::binary);
    // The empty braces build the end iterator, so the string takes everything up to the end of the
    // file.
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<missing>";
}

// Each case sets either `make`, which changes what is on disk, or `fail`, which arms the file
// layer; the other stays empty.
struct KeptCase {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;  // after a healthy store wrote MONEY
    std::function<void(FaultVfs& disk)> fail;                     // or: the disk refuses the file
    const char* reported;                                         // in the error and problem()
};

void PrintTo(const KeptCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveDatabaseKept : public ::testing::TestWithParam<KeptCase> {};

// A healthy store saves 70 first, then the fault is set up and a second store opens on it. That
// store has to work in memory, and the file must hold the same bytes afterwards.
TEST_P(SaveDatabaseKept, IsReportedAsWhatItIsAndTheFileIsLeftAlone) {
    TempFolder folder;
    const auto file = folder / "brakvale.db";
    { SaveDatabase(folder.path()).SetInt(Table::Prefs, "MONEY", 70); }
    // Installed after the healthy store has closed, and declared before the later stores so that
    // it outlives them.
    FaultVfs disk;
    if (GetParam().make) {
        GetParam().make(file);
    }
    // Read after `make` has run, so the comparison is with the state the store finds, not with the
    // healthy file.
    const std::string bytes = ReadAll(file);
    if (GetParam().fail) {
        // Armed before the store is created, so the fault already meets its first open.
        GetParam().fail(disk);
    }
    {
        testing_support::ExpectLoggedError kept("the file is kept as it is");
        LogCapture log;
        SaveDatabase db(folder.path());
        EXPECT_FALSE(db.persistent());
        EXPECT_EQ(db.movedAsidePath(), std::nullopt);
        EXPECT_NE(db.problem().find(GetParam().reported), std::string::npos) << db.problem();
        const auto errors = log.At(engine::Log::Level::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(GetParam().reported), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("memory"), std::string::npos) << errors[0];
        // A player told of damage might give up a good save, so none of these words may appear in
        // the report.
        for (const char* damage : {"damaged", "integrity", "corrupt", "malformed"}) {
            EXPECT_EQ(errors[0].find(damage), std::string::npos) << "reads as damage: " << errors[0];
        }
        db.SetInt(Table::Prefs, "MONEY", 5);
        EXPECT_EQ(db.GetInt(Table::Prefs, "MONEY", 0), 5) << "the session still works";
    }
    EXPECT_EQ(DamagedCopies(folder.path()), 0);
    EXPECT_EQ(ReadAll(file), bytes) << "the file is untouched";
    // Only a fault in the file layer can be lifted again; the `make` cases leave the file itself
    // replaced or blocked.
    if (GetParam().fail) {
        disk.Heal();
        SaveDatabase healed(folder.path());
        EXPECT_TRUE(healed.persistent()) << healed.problem();
        // 70 and not 5 also shows that the value set during the memory session was never written
        // back.
        EXPECT_EQ(healed.GetInt(Table::Prefs, "MONEY", 0), 70) << "the save was never reset";
    }
}

// Where a system error is armed, the expected text is SQLite's message followed by the system's in
// brackets, as with SQLITE_IOERR_READ and EIO. AccessRefused arms 0, so only SQLite's own text is
// expected there.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveDatabaseKept,
    ::testing::Values(
        KeptCase{"FolderWhereTheFileShouldBe",
                 [](const std::filesystem::path& f) {
                     // The name has to be free before a folder can take it.
                     std::filesystem::remove(f);
                     std::filesystem::create_directory(f);
                 },
                 nullptr, "cannot open"},
        KeptCase{"LogCannotBeOpened",
                 [](const std::filesystem::path& f) {
                     // The database stays healthy here; it is its log, beside it under the same
                     // name plus "-wal", that cannot be opened.
                     const std::filesystem::path log = f.string() + "-wal";
                     // Removing a file that does not exist is not an error, so this works whether
                     // or not a log was left behind.
                     std::filesystem::remove(log);
                     std::filesystem::create_directory(log);
                 },
                 nullptr, "cannot open"},
        KeptCase{"PermissionDenied", nullptr, [](FaultVfs& disk) { disk.FailOpens(SQLITE_CANTOPEN, EACCES); },
                 "unable to open database file (Permission denied)"},
        KeptCase{"AccessRefused", nullptr, [](FaultVfs& disk) { disk.FailOpens(SQLITE_PERM, 0); },
                 "access permission denied"},
        KeptCase{"OnlyReadable", nullptr, [](FaultVfs& disk) { disk.OpenReadOnly(); },
                 "can only be read, not written"},
        KeptCase{"ReadsFail", nullptr, [](FaultVfs& disk) { disk.FailReads(SQLITE_IOERR_READ, EIO); },
                 "disk I/O error (Input/output error)"}),
    [](const ::testing::TestParamInfo<KeptCase>& param) { return std::string(param.param.name); });

// The refused store must neither disturb the first one nor move its file aside.
TEST(SaveDatabaseLock, ASecondGameOnTheSameFolderIsRefusedAndTheFirstKeepsSaving) {
    TempFolder folder;
    SaveDatabase first(folder.path());
    first.SetInt(Table::Prefs, "MONEY", 10);
    {
        testing_support::ExpectLoggedError refused("in use by another running game");
        LogCapture log;
        // Both stores live in one process, so the lock has to hold between stores and not just
        // between processes.
        SaveDatabase second(folder.path());
        EXPECT_TRUE(second.inUse());
        EXPECT_FALSE(second.persistent());
        EXPECT_NE(second.problem().find("in use by another running game"), std::string::npos)
            << second.problem();
        second.SetInt(Table::Prefs, "MONEY", 999);  // goes nowhere
    }
    EXPECT_FALSE(first.inUse());
    // Writes again after the second store has come and gone, to show its closing did not take the
    // first one's lock or file with it.
    first.SetInt(Table::Prefs, "MONEY", 20);
    EXPECT_TRUE(first.persistent());
    EXPECT_EQ(DamagedCopies(folder.path()), 0);
}

// A lock left behind would make the second opening fall back to memory, and persistent() would be
// false.
TEST(SaveDatabaseLock, TheLockGoesWithTheStore) {
    TempFolder folder;
    { SaveDatabase(folder.path()).SetInt(Table::Prefs, "MONEY", 10); }
    SaveDatabase again(folder.path());
    EXPECT_TRUE(again.persistent());
    EXPECT_EQ(again.GetInt(Table::Prefs, "MONEY", 0), 10);
}

// Files may grow to at most `bytes` while it lives (a full disk); SIGXFSZ is ignored meanwhile.
class FileSizeLimit {
  public:
    // The limit counts for the whole process, so other files written meanwhile are bound by it
    // too.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process. Ignored, it leaves the write to fail with an
        // error, which is what SQLite has to see, so this comes before the limit is lowered.
        old_ = signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit changes. The hard one stays as it was, which lets the destructor
        // raise the soft limit again without special rights.
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, while the signal is still ignored.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, old_);
    }

  private:
    rlimit saved_{};
    void (*old_)(int) = nullptr;
};

// One way for writes to start failing under an open store.
struct FailingWritesCase {
    const char* name;
    /// Makes the disk refuse writes from now on; what it returns holds the fault while it lives.
    std::function<std::shared_ptr<void>(FaultVfs& disk, const std::filesystem::path& folder)> fail;
    bool inBatch;          // the refused write is a batch's commit
    const char* reported;  // in problem()
};

void PrintTo(const FailingWritesCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveDatabaseWrites : public ::testing::TestWithParam<FailingWritesCase> {};

// One value is committed, then the disk begins to refuse. The store must report it once and go on
// from its cache, and a later opening must find only what was committed before the fault.
TEST_P(SaveDatabaseWrites, FailingWritesSwitchToMemoryOnceSaySoAndKeepTheSessionGoing) {
    TempFolder folder;
    // Declared before the store, so the file layer is still there when the store closes.
    FaultVfs disk;
    {
        SaveDatabase db(folder.path());
        // Committed while the disk still works; this is the value the reopened store has to find.
        db.SetInt(Table::Save, "Ammo?tag=1", 36);
        testing_support::ExpectLoggedError switched("kept in memory only from now on");
        LogCapture log;
        {
            // Must be declared before the batch. Locals are destroyed in reverse order, so the
            // batch commits while the fault is still in force.
            const auto fault = GetParam().fail(disk, folder.path());
            // Optional because only some cases want a batch; left empty, each write in the loop
            // commits by itself.
            std::optional<SaveDatabase::Batch> batch;
            if (GetParam().inBatch) {
                batch.emplace(db);
            }
            // Key 1 is among those written again, as 101, and key 49 gets 100 + 49 = 149. Both new
            // values stay in memory.
            for (int i = 0; i < 50; ++i) {
                db.SetInt(Table::Save, "Ammo?tag=" + std::to_string(i), 100 + i);
            }
        }
        // Lifts the faults armed in the file layer; a fault held by the returned object has
        // already ended with the block above.
        disk.Heal();
        EXPECT_FALSE(db.persistent());
        EXPECT_NE(db.problem().find("writing to"), std::string::npos) << db.problem();
        EXPECT_NE(db.problem().find(GetParam().reported), std::string::npos) << db.problem();
        // Fifty writes follow the fault, but the switch to memory happens once and so does its
        // report.
        EXPECT_EQ(log.At(engine::Log::Level::Error).size(), 1u) << "one report, not one per write";
        EXPECT_EQ(log.At(engine::Log::Level::Warning).size(), 0u);
        EXPECT_EQ(db.GetInt(Table::Save, "Ammo?tag=49", 0), 149) << "the cache keeps every value";
        db.SetInt(Table::Save, "Ammo?tag=2", 7);  // after the disk is free again: still memory only
        EXPECT_EQ(log.At(engine::Log::Level::Error).size(), 1u);
    }
    LogCapture log;
    SaveDatabase reopened(folder.path());
    EXPECT_TRUE(reopened.persistent());
    EXPECT_EQ(reopened.movedAsidePath(), std::nullopt) << "a failing disk is not damage";
    EXPECT_EQ(DamagedCopies(folder.path()), 0);
    // The 101 written during the fault is not here, so the old 36 is still the value on disk.
    EXPECT_EQ(reopened.GetInt(Table::Save, "Ammo?tag=1", 0), 36) << "what was committed before stays";
    EXPECT_FALSE(reopened.Has(Table::Save, "Ammo?tag=49"));
}

// Returns null because the fault lives in `disk` and lasts until Heal.
std::shared_ptr<void> DiskFull(FaultVfs& disk, const std::filesystem::path&) {
    disk.FailWrites(SQLITE_FULL, ENOSPC);
    return nullptr;
}

// The first three faults come from the file layer; the last lets the operating system itself
// refuse the write.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveDatabaseWrites,
    ::testing::Values(FailingWritesCase{"DiskFull", DiskFull, false, "database or disk is full"},
                      FailingWritesCase{"DiskFullAtABatchsCommit", DiskFull, true,
                                        "database or disk is full"},
                      FailingWritesCase{"IoError",
                                        [](FaultVfs& disk, const std::filesystem::path&) {
                                            disk.FailWrites(SQLITE_IOERR_WRITE, EIO);
                                            return std::shared_ptr<void>();
                                        },
                                        false, "disk I/O error"},
                      FailingWritesCase{"FileSizeLimit",
                                        [](FaultVfs&, const std::filesystem::path& folder) {
                                            // The limit equals the log's current length, so a
                                            // write that would make the log longer fails at once.
                                            // The shared_ptr<void> still runs FileSizeLimit's
                                            // destructor, which ends the fault.
                                            return std::shared_ptr<void>(std::make_shared<FileSizeLimit>(
                                                std::filesystem::file_size(folder / "brakvale.db-wal")));
                                        },
                                        false, "disk I/O error"}),
    [](const ::testing::TestParamInfo<FailingWritesCase>& param) { return std::string(param.param.name); });

// In WAL mode a commit needs only the log, while a checkpoint copies the log into the database
// file. Refusing just the database's writes therefore stops checkpoints but not saving.
TEST(SaveDatabaseCheckpoints, ADatabaseFileThatRefusesCheckpointsIsReportedOnceAndLosesNothing) {
    TempFolder folder;
    FaultVfs disk;
    SaveDatabase::Options options;
    // The smallest settings, so that background checkpoints run, and fail, many times within the
    // test.
    options.checkpointEveryWrites = 1;
    options.checkpointIntervalMs = 1;
    // Numbers the keys and in the end equals how many were written, since each write uses a new
    // key.
    int written = 0;
    {
        SaveDatabase db(folder.path(), options);
        // Armed after the store has opened, so setting up the database file is not affected.
        disk.FailDatabaseWrites(SQLITE_IOERR_WRITE);
        LogCapture log;
        // Ends the loop even if no checkpoint ever runs; the check on refusedWrites() below then
        // fails instead of the test hanging.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        auto write = [&] {
            db.SetInt(Table::Save, "Key" + std::to_string(written), written);
            ++written;
            // Gives the background checkpoints time to run between writes.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        };
        while (disk.refusedWrites() < 5 && std::chrono::steady_clock::now() < until) {
            write();
        }
        for (int i = 0; i < 5; ++i) {
            write();  // the writer hears of the last failures
        }
        EXPECT_GE(disk.refusedWrites(), 5) << "the checkpoints did not run";
        EXPECT_TRUE(db.persistent()) << "the log still takes the writes";
        EXPECT_TRUE(log.At(engine::Log::Level::Error).empty());
        const auto warnings = log.At(engine::Log::Level::Warning);
        ASSERT_EQ(warnings.size(), 1u) << "one report, not one per checkpoint";
        EXPECT_NE(warnings[0].find("background checkpoint failed"), std::string::npos) << warnings[0];
        // Healed while the store is still open, so its closing no longer meets refused database
        // writes. The count of refused writes is reset here, so it is checked above.
        disk.Heal();
    }
    SaveDatabase reopened(folder.path());
    // Each key was written once, so a smaller count would mean a lost write.
    EXPECT_EQ(reopened.Count(Table::Save), static_cast<std::size_t>(written));
    EXPECT_EQ(reopened.GetInt(Table::Save, "Key" + std::to_string(written - 1), -1), written - 1);
}

// Read as a URI, this name would ask SQLite for a database in memory and no file would appear. The
// store has to take it literally, as a relative folder.
TEST(SaveDatabasePaths, AFolderNamedLikeASqliteUriIsAFolder) {
    TempFolder folder;
    const auto cwd = std::filesystem::current_path();
    // The folder name is relative, so the working directory decides where it is created.
    std::filesystem::current_path(folder.path());
    {
        SaveDatabase db("file:saves?mode=memory");
        EXPECT_TRUE(db.persistent());
        db.SetInt(Table::Prefs, "MONEY", 12);
    }
    const auto file = folder / "file:saves?mode=memory" / "brakvale.db";
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    {
        SaveDatabase again("file:saves?mode=memory");
        EXPECT_EQ(again.GetInt(Table::Prefs, "MONEY", 0), 12);
        // The store was given a relative name but reports the full path.
        EXPECT_EQ(again.path(), file);
    }
    // The working directory belongs to the whole process, so later tests would otherwise start in
    // this temporary folder.
    std::filesystem::current_path(cwd);
}

// Counts commits as differences, because opening the store may already have made some.
TEST(SaveDatabaseBatch, WritesInABatchAreOneCommitAndAllSurvive) {
    TempFolder folder;
    {
        SaveDatabase db(folder.path());
        const auto before = db.commits();
        {
            SaveDatabase::Batch batch(db);
            for (int i = 0; i < 229; ++i) {
                db.SetInt(Table::Save, "Key" + std::to_string(i), i);
            }
            // Ends before the outer batch, being declared later. If its end committed too, the
            // difference below would be 2 instead of 1.
            SaveDatabase::Batch inner(db);  // batches nest: the outer one commits
            db.SetBool(Table::Prefs, "Done", true);
        }
        EXPECT_EQ(db.commits() - before, 1u);
        db.SetInt(Table::Save, "After", 1);
        EXPECT_EQ(db.commits() - before, 2u) << "outside a batch every write commits";
    }
    SaveDatabase reopened(folder.path());
    // 229 keys from the loop plus "After" make 230; "Done" is in the other table and is not
    // counted.
    EXPECT_EQ(reopened.Count(Table::Save), 230u);
    EXPECT_TRUE(reopened.GetBool(Table::Prefs, "Done", false));
}

}  // namespace
