/*
 * Keeps typed key/value pairs in two SQLite tables, with an in-memory cache that answers the
 * reads. Opening locks the folder, checks the file, moves a damaged one aside and loads the cache;
 * when no file can be used, the store runs on an in-memory database or on the cache alone. A set
 * goes through a prepared statement and then into the cache, so a failing disk costs persistence
 * but not the session's values. A batch wraps writes in one transaction, committed when the
 * outermost batch ends. Folding the write-ahead log into the file is left to the WalCheckpointer
 * and the destructor.
 */
#include "engine/platform/SaveDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/WalCheckpointer.h"

namespace engine {
namespace {

// Not owned: the destructor clears it when it still points at the dying store, so Current() does
// not return a closed one.
SaveDatabase* g_current = nullptr;

// Indexed by the numeric value of Table, so the order here must follow the enum.
constexpr const char* kTableNames[2] = {"prefs", "save"};

const char* TableName(SaveDatabase::Table table) {
    return kTableNames[static_cast<int>(table)];
}

int TableIndex(SaveDatabase::Table table) {
    return static_cast<int>(table);
}

// UTC time in a form that suits file names and sorts by age, e.g. 20250102T030405Z: 16 characters,
// well within the buffer.
std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Appends to the whole file name instead of replacing the extension, because SQLite names its side
// files that way: a.db has the log a.db-wal.
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

// A 0-byte database with no log to replay holds nothing SQLite could recover.
bool IsEmptyLeftover(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) != 0 || ec) {
        return false;
    }
    const std::filesystem::path log = file.string() + "-wal";
    return !std::filesystem::exists(log, ec) || std::filesystem::file_size(log, ec) == 0;
}

// SQLite's message, with the system's own words when the file layer failed (e.g. "unable to open
// database file (Permission denied)"), so a player or maintainer sees what went wrong with the disk.
std::string ErrorText(sqlite3* db, int rc) {
    if (db == nullptr) {
        return sqlite3_errstr(rc);
    }
    std::string text = sqlite3_errmsg(db);
    // The low byte of an extended code is the primary code: a read error, 266, gives 266 & 0xff =
    // 10, which is SQLITE_IOERR.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const int osError = sqlite3_system_errno(db);
    if ((code == SQLITE_CANTOPEN || code == SQLITE_IOERR) && osError != 0) {
        text += " (" + std::string(std::strerror(osError)) + ")";
    }
    return text;
}

// Runs one statement that returns no rows of interest.
std::optional<std::string> Exec(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        return std::nullopt;
    }
    return std::string(sql) + ": " + ErrorText(db, rc);
}

// Copies the text, since SQLite's pointer lasts only until the next step or finalize; a NULL
// column reads as empty text.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
const char* TextOf(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

// Runs the steps in order and returns the first failure.
std::optional<std::string> FirstProblem(
    std::initializer_list<std::function<std::optional<std::string>()>> steps) {
    // Stopping at the first failure matters to TryOpenFile: its steps that write must not run
    // after a check has failed.
    for (const auto& step : steps) {
        if (auto problem = step()) {
            return problem;
        }
    }
    return std::nullopt;
}

bool SameName(const std::string& a, const char* b) {
    return sqlite3_stricmp(a.c_str(), b) == 0;
}

// Maps a C++ value type to its stored type. Whatever is not int, float or bool counts as an int
// list, so a new value type needs its own branch here.
template <class T>
constexpr SaveDatabase::Type TypeOfValue() {
    if constexpr (std::is_same_v<T, int>) {
        return SaveDatabase::Type::Int;
    }
    if constexpr (std::is_same_v<T, float>) {
        return SaveDatabase::Type::Float;
    }
    if constexpr (std::is_same_v<T, bool>) {
        return SaveDatabase::Type::Bool;
    }
    return SaveDatabase::Type::IntList;
}

}  // namespace

// [SECTION] type names and the intlist text form

const char* SaveDatabase::TypeName(Type type) {
    // These words are written to the type column of each row, so changing one makes existing rows
    // of that type unreadable to LoadCache.
    switch (type) {
        case Type::Int:
            return "int";
        case Type::Float:
            return "float";
        case Type::Bool:
            return "bool";
        case Type::IntList:
            return "intlist";
    }
    return "?";
}

// Searches through TypeName, so writing and reading share one spelling. The match is exact: "Int"
// gives no type.
std::optional<SaveDatabase::Type> SaveDatabase::ParseTypeName(std::string_view name) {
    for (Type type : {Type::Int, Type::Float, Type::Bool, Type::IntList}) {
        if (name == TypeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

// Joins the numbers with commas and no spaces: {1, -2, 30} becomes "1,-2,30". An empty list
// becomes empty text, which ParseIntList turns back into an empty list.
std::string SaveDatabase::FormatIntList(const std::vector<int>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(list[i]);
    }
    return text;
}

// Strict inverse of FormatIntList: one bad element rejects the whole text. "1,-2" gives {1, -2},
// while "1,,2", "1, 2", "1," and a number too large for int all give nullopt.
std::optional<std::vector<int>> SaveDatabase::ParseIntList(std::string_view text) {
    std::vector<int> list;
    if (text.empty()) {
        return list;
    }
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        int value = 0;
        auto [next, ec] = std::from_chars(at, end, value);
        if (ec != std::errc() || next == at) {
            return std::nullopt;
        }
        list.push_back(value);
        if (next == end) {
            return list;
        }
        if (*next != ',') {
            return std::nullopt;
        }
        // After a trailing comma this equals `end`; from_chars then finds no digits, and the text
        // is refused on the next turn.
        at = next + 1;
    }
}

// [SECTION] current instance, open and close

SaveDatabase* SaveDatabase::Current() {
    return g_current;
}
void SaveDatabase::SetCurrent(SaveDatabase* database) {
    g_current = database;
}

SaveDatabase::SaveDatabase(const std::filesystem::path& folder) : SaveDatabase(folder, Options{}) {}

SaveDatabase::SaveDatabase(const std::filesystem::path& folder, Options options)
    : options_(std::move(options)) {
    Open(folder);
}

// The order matters: the background checkpointer stops first, then the log is folded in and cut to
// zero length, then the connection closes. The folder's lock goes last, so another game cannot get
// the file while this one is still writing to it.
SaveDatabase::~SaveDatabase() {
    if (g_current == this) {
        g_current = nullptr;
    }
    checkpointer_.reset();
    // A store without a file, or one that has given up on its file, has no log to fold in.
    if (db_ != nullptr && persistent_) {
        const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Log::Warning("save database ", path_.string(), ": final checkpoint failed: ", ErrorText(db_, rc));
        }
    }
    CloseConnection();
    if (lockFd_ >= 0) {
        close(lockFd_);  // releases the folder's lock
    }
}

// Tries the file first and falls back to memory, so the constructor returns with a store that
// takes reads and writes whatever the disk does. The lock comes before the file is touched, so a
// database in use by another game is neither checked nor moved.
void SaveDatabase::Open(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        OpenInMemory("cannot create the data folder " + folder.string() + " (" + ec.message() + ")");
        return;
    }
    if (!TakeLock(folder)) {
        inUse_ = true;
        OpenInMemory("the data folder " + folder.string() + " is in use by another running game");
        return;
    }
    // Absolute, so SQLite never reads a folder named "file:..." as a URI.
    const std::filesystem::path file = std::filesystem::absolute(folder / options_.fileName, ec);
    // SQLite would accept a 0-byte file as a new database without complaint; moving it aside first
    // leaves a trace that something was lost.
    if (IsEmptyLeftover(file)) {
        MoveAside(file, "the file is empty (0 bytes)");
    }
    std::optional<Failure> failure = TryOpenFile(file);
    // Only damage justifies moving the file. The second try then creates a fresh database; if the
    // move failed, it meets the same file again and the store falls back to memory. Other
    // failures, such as missing permission, leave the file where it is.
    if (failure && failure->damaged) {
        MoveAside(file, failure->message);
        failure = TryOpenFile(file);
    }
    if (failure) {
        OpenInMemory("cannot open " + file.string() + " (" + failure->message +
                     "); the file is kept as it is");
        return;
    }
    path_ = file;
    persistent_ = true;
    checkpointer_ = std::make_unique<WalCheckpointer>(file, options_.checkpointEveryWrites,
                                                      options_.checkpointIntervalMs);
    // Not fatal: writes still go to the log, and the destructor's checkpoint folds them in.
    if (!checkpointer_->ok()) {
        Log::Warning("save database ", file.string(),
                     ": background checkpoints unavailable; the log is folded in at close only");
        checkpointer_.reset();
    }
}

// False only when another store holds the folder's lock; a lock file that cannot be made (a
// read-only folder) leaves the open itself to report the folder's problem.
bool SaveDatabase::TakeLock(const std::filesystem::path& folder) {
    const std::filesystem::path lockFile = folder / (options_.fileName + ".lock");
    // The descriptor stays open as long as the store, because closing it drops the lock. O_CLOEXEC
    // keeps a program started by the game from inheriting the descriptor and holding the lock
    // after the game has ended.
    lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) {
        return true;
    }
    // LOCK_NB refuses at once instead of waiting for the other game to end. The lock belongs to
    // this opening of the file, so a second store on the same folder is refused even within one
    // process.
    if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        return true;
    }
    // Read before close(), which may change errno. An error other than EWOULDBLOCK, such as a file
    // system without locks, lets the store go on without one.
    const bool held = errno == EWOULDBLOCK;
    close(lockFd_);
    lockFd_ = -1;
    return !held;
}

// Opens and validates `file`; on failure returns why and leaves no connection open. Validation only
// reads, and SQLite's checkpoint-on-close is held off until it passes, so a rejected file and its log
// are left exactly as they were found for MoveAside.
std::optional<SaveDatabase::Failure> SaveDatabase::TryOpenFile(const std::filesystem::path& file) {
    // NOMUTEX leaves the connection without SQLite's own locking, so two threads must not use this
    // store at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    damaged_ = false;
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    std::optional<std::string> problem;
    if (rc != SQLITE_OK) {
        problem = "cannot open: " + ErrorText(db_, rc);
    } else if (sqlite3_db_readonly(db_, "main") == 1) {
        // SQLite falls back to reading when it may not write the file (permission, read-only disk).
        problem = "the file can only be read, not written (no permission or a read-only disk)";
    }
    if (!problem) {
        // Waits up to 100 ms for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db_, 100);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Checks that only read come first; the journal switch and table creation write.
        problem = FirstProblem({
            [this] { return CheckIntegrity(); },
            [this] { return EnsureTable("prefs", false); },
            [this] { return EnsureTable("save", false); },
            [this] { return Configure(true); },
            [this] { return EnsureTable("prefs", true); },
            [this] { return EnsureTable("save", true); },
            [this] { return Prepare(); },
        });
    }
    if (problem) {
        // Taken before CloseConnection, since the code lives in the connection. SQLite can hand
        // back a connection even when opening fails; without one, the result of the open itself is
        // used.
        const int code = db_ != nullptr ? (sqlite3_extended_errcode(db_) & 0xff) : (rc & 0xff);
        // damaged_ covers faults that SQLite does not report as errors: a failed integrity report
        // or a table with the wrong columns.
        const bool damaged = damaged_ || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
        CloseConnection();
        // Comes before the damage verdict, so a file that another process holds is never moved
        // away from under it.
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            return Failure{false, "in use by another process: " + *problem};
        }
        return Failure{damaged, *problem};
    }
    // The file has passed its checks, so closing may fold the log in again.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // Counts transactions, not writes: a batch of five sets adds one. It is installed after the
    // set-up steps, so creating the tables is not counted. Returning 0 lets the commit proceed;
    // any other value would turn it into a rollback.
    sqlite3_commit_hook(
        db_,
        [](void* self) {
            ++static_cast<SaveDatabase*>(self)->commits_;
            return 0;
        },
        this);
    path_ = file;  // the cache's warnings name the file
    LoadCache(Table::Prefs);
    LoadCache(Table::Save);
    return std::nullopt;
}

// Gives the session an empty store with the same tables and statements, so the write path needs no
// special case. The reason stays in problem_. With persistent_ false the destructor skips its
// checkpoint.
void SaveDatabase::OpenInMemory(std::string problem) {
    problem_ = std::move(problem);
    Log::Error("save database: ", problem_, "; progress is kept in memory only for this session");
    path_.clear();
    persistent_ = false;
    std::optional<std::string> failure;
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        failure = "cannot open an in-memory database";
    }
    if (!failure) {
        failure = FirstProblem({
            [this] { return Configure(false); },
            [this] { return EnsureTable("prefs", true); },
            [this] { return EnsureTable("save", true); },
            [this] { return Prepare(); },
        });
    }
    if (failure) {
        // Only the cache is left; writes still work for this session, they just go nowhere.
        Log::Error("save database: ", *failure);
        CloseConnection();
    }
}

// The file stops taking writes: keep the session going on the cache alone, said once.
void SaveDatabase::SwitchToMemory(const std::string& reason) {
    // Called when a write or commit fails. The cache is kept, so values set earlier still read
    // back, and closing the connection rolls back an open transaction. With the statements gone,
    // later writes change just the cache.
    problem_ = "writing to " + path_.string() + " failed (" + reason + ")";
    Log::Error("save database: ", problem_, "; progress is kept in memory only from now on");
    checkpointer_.reset();
    CloseConnection();
    persistent_ = false;
    // Batch objects may still be alive; their EndBatch calls then find depth 0 and return.
    batchDepth_ = 0;
}

// Sets how the connection writes; `wal` is false for the in-memory database, which cannot use a
// write-ahead log.
std::optional<std::string> SaveDatabase::Configure(bool wal) {
    if (wal) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr) != SQLITE_OK) {
            return "not a usable database: " + ErrorText(db_, SQLITE_ERROR);
        }
        const int rc = sqlite3_step(statement);
        const std::string mode = rc == SQLITE_ROW ? ColumnText(statement, 0) : "";
        sqlite3_finalize(statement);
        if (rc != SQLITE_ROW) {
            return "not a usable database: " + ErrorText(db_, rc);
        }
        // SQLite does not treat a refused switch as an error; it answers with the mode still in
        // force, so the answer itself must be compared.
        if (!SameName(mode, "wal")) {
            return "cannot switch to the WAL journal (mode " + mode + ")";
        }
    }
    // With the WAL journal, NORMAL does not sync the disk on each commit: a power cut may lose the
    // latest commits but does not corrupt the file.
    if (auto problem = Exec(db_, "PRAGMA synchronous=NORMAL")) {
        return problem;
    }
    // Turns off SQLite's own checkpoints inside commits, so a game write does not pause to fold in
    // the log.
    return Exec(db_, "PRAGMA wal_autocheckpoint=0");
}

// SQLite answers with the single row "ok" or with one row per problem; several problems are joined
// with "; " for the message.
std::optional<std::string> SaveDatabase::CheckIntegrity() {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
        return "cannot read the file: " + ErrorText(db_, SQLITE_ERROR);
    }
    std::string report;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!report.empty()) {
            report += "; ";
        }
        report += ColumnText(statement, 0);
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        return "cannot read the file: " + ErrorText(db_, rc);  // damage only if SQLite calls it corrupt
    }
    if (report != "ok") {
        // The statement itself ran without error, so the connection's error code says nothing of
        // the damage; this flag tells TryOpenFile.
        damaged_ = true;
        return "integrity check failed: " + report;
    }
    return std::nullopt;
}

// An existing table must have exactly key TEXT PRIMARY KEY, type TEXT, value (no declared type); an
// absent one is created when `create` is set.
std::optional<std::string> SaveDatabase::EnsureTable(const char* name, bool create) {
    // A table name cannot be bound as a parameter, so it is pasted into the SQL; pass fixed names
    // only.
    const std::string info = std::string("PRAGMA table_info(") + name + ")";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, info.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return "cannot read the shape of table " + std::string(name) + ": " + ErrorText(db_, SQLITE_ERROR);
    }
    struct Column {
        const char* name;
        const char* type;
        int pk;
    };
    // Compared with table_info's columns 1 (name), 2 (declared type) and 5 (place in the primary
    // key, 0 for none). Names and types match without regard to case.
    constexpr Column expected[3] = {{"key", "TEXT", 1}, {"type", "TEXT", 0}, {"value", "", 0}};
    int count = 0;
    bool shapeOk = true;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        if (count < 3) {
            const Column& want = expected[count];
            shapeOk = shapeOk && SameName(ColumnText(statement, 1), want.name) &&
                      SameName(ColumnText(statement, 2), want.type) &&
                      sqlite3_column_int(statement, 5) == want.pk;
        }
        // Counts past three on purpose: a table with a fourth column ends at 4 and is refused,
        // even though its first three match.
        ++count;
    }
    sqlite3_finalize(statement);
    // table_info gives no rows for a table that does not exist. In the checking pass that is fine,
    // as a new file has no tables yet; the later pass creates them.
    if (count == 0) {
        if (!create) {
            return std::nullopt;
        }
        const std::string sql =
            std::string("CREATE TABLE ") + name + " (key TEXT PRIMARY KEY, type TEXT, value)";
        return Exec(db_, sql.c_str());
    }
    if (count != 3 || !shapeOk) {
        damaged_ = true;
        return "table " + std::string(name) + " has the wrong columns";
    }
    return std::nullopt;
}

// Compiles each table's three statements once, for reuse by every write. The tables must exist by
// now, or preparing fails. A failure halfway leaves some statements set; the callers then run
// CloseConnection, which finalizes them.
std::optional<std::string> SaveDatabase::Prepare() {
    for (Table table : {Table::Prefs, Table::Save}) {
        const std::string name = TableName(table);
        // The upsert replaces both type and value of an existing key, so a key can change type
        // without being deleted first.
        const std::string sql[3] = {
            "INSERT INTO " + name +
                " (key, type, value) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
            "DELETE FROM " + name + " WHERE key = ?1",
            "DELETE FROM " + name,
        };
        TableStatements& s = statements_[TableIndex(table)];
        sqlite3_stmt** targets[3] = {&s.upsert, &s.remove, &s.clear};
        for (int i = 0; i < 3; ++i) {
            if (sqlite3_prepare_v3(db_, sql[i].c_str(), -1, SQLITE_PREPARE_PERSISTENT, targets[i], nullptr) !=
                SQLITE_OK) {
                return "cannot prepare statements for table " + name + ": " + ErrorText(db_, SQLITE_ERROR);
            }
        }
    }
    return std::nullopt;
}

// Can be called at any stage, even twice: SQLite ignores null statements and a null connection.
// Statements go first, because close_v2 keeps the connection alive while one remains. The nulled
// pointers are what tells Write, Delete and DeleteAll to leave the database out.
void SaveDatabase::CloseConnection() {
    for (TableStatements& s : statements_) {
        sqlite3_finalize(s.upsert);
        sqlite3_finalize(s.remove);
        sqlite3_finalize(s.clear);
        s = TableStatements{};
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SaveDatabase::MoveAside(const std::filesystem::path& file, const std::string& reason) {
    std::filesystem::path aside = WithSuffix(file, ".damaged-" + UtcStamp());
    // Two moves within one second would share a name, so a number is added:
    // .damaged-20250102T030405Z, then the same with -2. An earlier damaged copy is thus not
    // overwritten.
    for (int n = 2; Exists(aside); ++n) {
        aside = WithSuffix(file, ".damaged-" + UtcStamp() + "-" + std::to_string(n));
    }
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error("save database ", file.string(), " is damaged (", reason, ") and could not be moved to ",
                   aside.string(), ": ", ec.message());
        return;
    }
    // The log must follow its database under the matching name, or the moved copy loses the
    // commits in it. Left behind, it would lie beside the fresh file under the name SQLite looks
    // for.
    for (const char* side : {"-wal", "-shm"}) {
        std::error_code sideEc;
        if (Exists(WithSuffix(file, side))) {
            std::filesystem::rename(WithSuffix(file, side), WithSuffix(aside, side), sideEc);
        }
    }
    movedAside_ = aside;
    Log::Error("save database ", file.string(), " is damaged (", reason, "); moved it to ", aside.string(),
               " and started a fresh one");
}

// [SECTION] batches

SaveDatabase::Batch::Batch(SaveDatabase& database) : database_(database) {
    database_.BeginBatch();
}

SaveDatabase::Batch::~Batch() {
    database_.EndBatch();
}

// Only the outermost batch opens a transaction. The depth is counted even without a connection, so
// each EndBatch still has its match.
void SaveDatabase::BeginBatch() {
    if (batchDepth_++ > 0 || db_ == nullptr) {
        return;
    }
    if (auto problem = Exec(db_, "BEGIN")) {
        Log::Warning("save database ", path_.string(), ": ", *problem, "; writes commit one by one");
    }
}

void SaveDatabase::EndBatch() {
    // The tests depend on their order. Depth 0 is checked before the decrement, so the count
    // cannot go negative after SwitchToMemory. With two nested batches, the inner end takes 2 to 1
    // and returns, and the outer takes 1 to 0 and commits. Autocommit still being on means that
    // BEGIN failed and the writes were already committed one by one.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || db_ == nullptr || sqlite3_get_autocommit(db_) != 0) {
        return;
    }
    if (auto problem = Exec(db_, "COMMIT")) {
        // A failed COMMIT can leave the transaction open, so it is ended before the connection is
        // given up. The cache keeps the batch's values.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        SwitchToMemory(*problem);
        return;
    }
    AfterWrite();
}

// [SECTION] cache loading

void SaveDatabase::LoadCache(Table table) {
    Cache& cache = cache_[TableIndex(table)];
    cache.clear();
    const std::string sql = std::string("SELECT key, type, value FROM ") + TableName(table);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const std::string key = ColumnText(statement, 0);
        const std::string typeName = ColumnText(statement, 1);
        const int storage = sqlite3_column_type(statement, 2);
        const std::optional<Type> type = ParseTypeName(typeName);
        std::optional<Value> value;
        // An unknown type word leaves `type` empty, which equals none of the types, so the row
        // falls through to the warning.
        if (type == Type::Int && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
            // SQLite integers have 64 bits: 3000000000 does not fit an int and is reported, not
            // cut down to a wrong number.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                value = static_cast<int>(v);
            }
        } else if (type == Type::Float && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            // Whole numbers stored as integers are accepted too: 2 reads as 2.0.
            value = static_cast<float>(sqlite3_column_double(statement, 2));
        } else if (type == Type::Bool && storage == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
            if (v == 0 || v == 1) {
                value = v == 1;
            }
        } else if (type == Type::IntList && storage == SQLITE_TEXT) {
            if (auto list = ParseIntList(ColumnText(statement, 2))) {
                value = std::move(*list);
            }
        }
        if (!value) {
            Log::Warning("save database ", path_.string(), ": entry '", key, "' in table ", TableName(table),
                         " has an unreadable value of type '", typeName, "'; it reads as absent");
            continue;
        }
        cache.emplace(key, std::move(*value));
    }
    sqlite3_finalize(statement);
}

// [SECTION] writes

template <class T>
void SaveDatabase::Write(Table table, std::string_view key, T value) {
    sqlite3_stmt* upsert = statements_[TableIndex(table)].upsert;
    if (upsert != nullptr) {
        // SQLITE_STATIC makes SQLite use the caller's bytes without a copy. They need to last just
        // until Step returns, as it clears the bindings.
        sqlite3_bind_text(upsert, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, TypeName(TypeOfValue<T>()), -1, SQLITE_STATIC);
        // Declared outside the branch so that the bound text is still alive when Step runs.
        std::string listText;
        if constexpr (std::is_same_v<T, float>) {
            // A double holds every float exactly, so the value comes back unchanged.
            sqlite3_bind_double(upsert, 3, static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            listText = FormatIntList(value);
            sqlite3_bind_text(upsert, 3, listText.data(), static_cast<int>(listText.size()), SQLITE_STATIC);
        } else {
            // Serves int and bool; a bool is stored as 0 or 1, the two values LoadCache accepts
            // for it.
            sqlite3_bind_int(upsert, 3, static_cast<int>(value));
        }
        Step(upsert, table, key, "write");
    }
    Cache& cache = cache_[TableIndex(table)];
    if (auto found = cache.find(key); found != cache.end()) {
        found->second = std::move(value);
    } else {
        cache.emplace(std::string(key), std::move(value));
    }
}

// Runs a bound write statement and makes it ready for the next use. On failure the whole store
// switches to memory, which finalizes `statement`, so it must not be touched afterwards.
bool SaveDatabase::Step(sqlite3_stmt* statement, Table table, std::string_view key, const char* what) {
    const int rc = sqlite3_step(statement);
    // Copied before the reset and before SwitchToMemory closes the connection that owns the
    // message.
    const std::string error = rc == SQLITE_DONE ? std::string() : ErrorText(db_, rc);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) {
        AfterWrite();
        return true;
    }
    ++failedWrites_;
    SwitchToMemory(std::string(what) + " of '" + std::string(key) + "' in table " + TableName(table) + ": " +
                   error);
    return false;
}

// Runs after each successful statement, also inside a batch, and once more after the batch's
// commit. Checkpoint errors from the background are picked up here, so they are logged by the
// thread that writes.
void SaveDatabase::AfterWrite() {
    if (!checkpointer_) {
        return;
    }
    checkpointer_->NoteWrite();
    if (!checkpointer_->hasError()) {
        return;
    }
    // Said once: writes keep reaching the log, which the next checkpoint that succeeds (or the
    // next start) folds in, so a disk that refuses the database file is not reported on every run.
    if (auto error = checkpointer_->TakeError(); error && !checkpointWarned_) {
        checkpointWarned_ = true;
        Log::Warning("save database ", path_.string(), ": background checkpoint failed: ", *error,
                     "; writes are kept in the log until it can be folded in");
    }
}

void SaveDatabase::SetInt(Table table, std::string_view key, int value) {
    Write(table, key, value);
}

void SaveDatabase::SetFloat(Table table, std::string_view key, float value) {
    // SQLite stores NaN as NULL, which LoadCache could not read back as a float. The refused call
    // leaves the key's earlier value in place.
    if (!std::isfinite(value)) {
        Log::Warning("save database: refused a non-finite float for '", key, "' in table ", TableName(table));
        return;
    }
    Write(table, key, value);
}

void SaveDatabase::SetBool(Table table, std::string_view key, bool value) {
    Write(table, key, value);
}

void SaveDatabase::SetIntList(Table table, std::string_view key, const std::vector<int>& value) {
    Write(table, key, value);
}

// Runs the statement even when the key is not cached, because the table may still hold a row that
// LoadCache skipped as unreadable.
void SaveDatabase::Delete(Table table, std::string_view key) {
    Cache& cache = cache_[TableIndex(table)];
    if (auto found = cache.find(key); found != cache.end()) {
        cache.erase(found);
    }
    sqlite3_stmt* remove = statements_[TableIndex(table)].remove;
    if (remove == nullptr) {
        return;
    }
    sqlite3_bind_text(remove, 1, TextOf(key), static_cast<int>(key.size()), SQLITE_STATIC);
    Step(remove, table, key, "delete");
}

void SaveDatabase::DeleteAll(Table table) {
    cache_[TableIndex(table)].clear();
    sqlite3_stmt* clear = statements_[TableIndex(table)].clear;
    if (clear != nullptr) {
        // The "*" is not a pattern; it stands in for the key in the failure message.
        Step(clear, table, "*", "delete of every key");
    }
}

// [SECTION] reads

template <class T>
const T* SaveDatabase::Find(Table table, std::string_view key, Type wanted) const {
    const Cache& cache = cache_[TableIndex(table)];
    auto found = cache.find(key);
    if (found == cache.end()) {
        return nullptr;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return value;
    }
    // The variant's index is used as the Type, so the order of its alternatives must match the
    // enum.
    WarnTypeOnce(table, key, static_cast<Type>(found->second.index()), wanted);
    return nullptr;
}

// Find without the warning, for getters that first look for a type they can convert.
template <class T>
const T* SaveDatabase::Stored(Table table, std::string_view key) const {
    const Cache& cache = cache_[TableIndex(table)];
    auto found = cache.find(key);
    return found == cache.end() ? nullptr : std::get_if<T>(&found->second);
}

void SaveDatabase::WarnTypeOnce(Table table, std::string_view key, Type stored, Type wanted,
                                bool converted) const {
    // Packs table and wanted type into one number: table 1 and type 2 give 1 * 8 + 2 = 10. The
    // factor 8 leaves room for the four types. A key read wrongly in each frame is thus logged
    // once per wanted type.
    const int tag = TableIndex(table) * 8 + static_cast<int>(wanted);
    if (!typeWarnings_.emplace(std::string(key), tag).second) {
        return;
    }
    Log::Warning("save database: '", key, "' in table ", TableName(table), " holds ", TypeName(stored),
                 " but was read as ", TypeName(wanted),
                 converted ? "; its value converted" : "; using the default");
}

// A stored float is converted, not replaced by the default; other types give the default.
int SaveDatabase::GetInt(Table table, std::string_view key, int defaultValue) const {
    if (const float* number = Stored<float>(table, key)) {
        WarnTypeOnce(table, key, Type::Float, Type::Int, true);
        // Rounds to the nearest whole number, by default with halves going to the even one: 2.5
        // gives 2 and 3.5 gives 4. The clamp is done in double, which holds both int limits
        // exactly, because casting an out-of-range value to int is undefined: 3e9 gives
        // 2147483647.
        const double rounded = std::nearbyint(static_cast<double>(*number));
        return static_cast<int>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int>::min()),
                                           static_cast<double>(std::numeric_limits<int>::max())));
    }
    const int* value = Find<int>(table, key, Type::Int);
    return value != nullptr ? *value : defaultValue;
}

float SaveDatabase::GetFloat(Table table, std::string_view key, float defaultValue) const {
    if (const int* number = Stored<int>(table, key)) {
        WarnTypeOnce(table, key, Type::Int, Type::Float, true);
        // Beyond 16777216 a float cannot hold every int: 16777217 reads as 16777216.
        return static_cast<float>(*number);
    }
    const float* value = Find<float>(table, key, Type::Float);
    return value != nullptr ? *value : defaultValue;
}

// No conversion here: a stored int 1 gives the default, with a warning.
bool SaveDatabase::GetBool(Table table, std::string_view key, bool defaultValue) const {
    const bool* value = Find<bool>(table, key, Type::Bool);
    return value != nullptr ? *value : defaultValue;
}

// Returns a copy, so the caller's list is unaffected by later writes.
std::vector<int> SaveDatabase::GetIntList(Table table, std::string_view key,
                                          const std::vector<int>& defaultValue) const {
    const std::vector<int>* value = Find<std::vector<int>>(table, key, Type::IntList);
    return value != nullptr ? *value : defaultValue;
}

// True whatever the stored type, so a getter can still return its default for a key that exists.
bool SaveDatabase::Has(Table table, std::string_view key) const {
    const Cache& cache = cache_[TableIndex(table)];
    return cache.find(key) != cache.end();
}

std::optional<SaveDatabase::Type> SaveDatabase::TypeOf(Table table, std::string_view key) const {
    const Cache& cache = cache_[TableIndex(table)];
    auto found = cache.find(key);
    if (found == cache.end()) {
        return std::nullopt;
    }
    return static_cast<Type>(found->second.index());
}

// Counts the cached entries; rows that LoadCache skipped are not included.
std::size_t SaveDatabase::Count(Table table) const {
    return cache_[TableIndex(table)].size();
}

}  // namespace engine
