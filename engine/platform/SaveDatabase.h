#pragma once
// The progress database: one SQLite file holding the preference table (`prefs`) and the keyed save
// table (`save`). Both tables have the shape `key TEXT PRIMARY KEY, type TEXT, value`, where `type` is
// 'int', 'float', 'bool' or 'intlist'. On disk: int and bool are INTEGER (bool 0 or 1), float is REAL,
// intlist is TEXT of decimal integers joined by commas ("3,-1,20"; "" is the empty list).
//
// Durability: WAL journal with synchronous=NORMAL, and every Set/Delete is its own committed
// transaction before it returns, so a process killed at any moment keeps every write that returned
// (a power cut may lose the last few; that is the price of not syncing per write).
//
// Cost: reads come from an in-memory copy loaded at open (the game reads keys every frame). SQLite's
// automatic checkpoints are off, because they stall the writer for milliseconds; a WalCheckpointer
// thread copies the log into the database in the background, and closing truncates the log.
//
// One game per data folder: the store holds an exclusive lock on "<file>.lock" while it lives. A
// second store on the same folder finds it held, reports inUse() and runs in memory; the executables
// then refuse to start ("another game is running with this data folder") instead of sharing the file.
//
// Damage: only what SQLite reports as corrupt moves a file aside: the open or a read failing with
// SQLITE_CORRUPT or SQLITE_NOTADB, `PRAGMA integrity_check` (which also compares every index with its
// table) finding anything, or tables of the wrong shape. Such a file is renamed to
// "<file>.damaged-<UTC time>" (with its -wal and -shm), reported with Log::Error naming both paths,
// and a fresh database is started. A 0-byte file with no log (a save whose first write never
// happened, or one emptied by a full disk) counts as damaged too, so losing it is never silent.
// Any other failure (permission, I/O, a full disk, a file that can only be read, a folder where the
// file should be, another process's lock) is reported as what it is, with the system's error text
// where SQLite has one, and the file is left untouched; the store then runs in memory for this
// session, persistent() is false and problem() says why.
//
// Failing writes: when a write is refused during play (disk full, I/O error) the store switches to
// memory once: one Log::Error, problem() set, and later writes go to the cache only without a log
// line each. The cache keeps every value, so the session carries on.
//
// Paths: the file is opened by its absolute path, so a data folder named "file:..." is a folder,
// never a SQLite URI.
//
// Batches: while a Batch lives, writes join one transaction committed when it ends (the first
// start's hundreds of default keys are one commit). A process killed inside a batch keeps none of it.
//
// Types: a key holds one typed value; writing another type replaces it. The two numeric types read
// across each other (a float read as an int is rounded to the nearest and clamped to the int range),
// so a value written as the other type keeps the player's value; such a read logs one warning per key
// and requested type. Reading any other type mismatch returns the caller's default with the same one
// warning. Non-finite floats are refused with a warning and leave the stored value unchanged.
//
// Threading: one thread (the game's main thread) uses an instance; the checkpointer has its own
// connection. Not copyable or movable; the runtime owns one and makes it Current().

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WalCheckpointer;

class SaveDatabase {
  public:
    enum class Table { Prefs = 0, Save = 1 };
    /// Order matches the alternatives of Value.
    enum class Type { Int = 0, Float = 1, Bool = 2, IntList = 3 };
    using Value = std::variant<int, float, bool, std::vector<int>>;

    struct Options {
        std::string fileName = "brakvale.db";
        /// Background checkpoint after this many writes (the log grows about 1 page per write).
        int checkpointEveryWrites = 256;
        /// ...or after this long with any write pending, in milliseconds.
        int checkpointIntervalMs = 1000;
    };

    /// Opens (creating folder and file if missing) `folder`/options.fileName. Never throws on bad data:
    /// a damaged file is moved aside (see movedAsidePath) and a fresh one started.
    explicit SaveDatabase(const std::filesystem::path& folder);
    SaveDatabase(const std::filesystem::path& folder, Options options);
    /// Stops the checkpointer, truncates the log into the database and closes. Clears Current() if
    /// it points here.
    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    /// Writes made while it lives are one transaction, committed when the last open batch ends.
    class Batch {
      public:
        explicit Batch(SaveDatabase& database);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        SaveDatabase& database_;
    };

    /// The instance the PlayerPrefs and SaveStore facades use; null until the runtime sets one.
    static SaveDatabase* Current();
    static void SetCurrent(SaveDatabase* database);

    // Writes: cache and database together; each is committed before it returns.
    void SetInt(Table table, std::string_view key, int value);
    void SetFloat(Table table, std::string_view key, float value);
    void SetBool(Table table, std::string_view key, bool value);
    void SetIntList(Table table, std::string_view key, const std::vector<int>& value);
    void Delete(Table table, std::string_view key);
    void DeleteAll(Table table);

    // Reads: from the cache; the default when absent or stored as another type.
    int GetInt(Table table, std::string_view key, int defaultValue) const;
    float GetFloat(Table table, std::string_view key, float defaultValue) const;
    bool GetBool(Table table, std::string_view key, bool defaultValue) const;
    std::vector<int> GetIntList(Table table, std::string_view key,
                                const std::vector<int>& defaultValue) const;
    bool Has(Table table, std::string_view key) const;
    std::optional<Type> TypeOf(Table table, std::string_view key) const;
    std::size_t Count(Table table) const;

    /// The database file (empty when running in memory).
    const std::filesystem::path& path() const { return path_; }
    /// False when the store lives in memory for this session (see problem()).
    bool persistent() const { return persistent_; }
    /// Why progress is not being saved, for the player; empty while it is.
    const std::string& problem() const { return problem_; }
    /// True when another store (another running game) holds this data folder.
    bool inUse() const { return inUse_; }
    /// Transactions committed to the file since open.
    std::uint64_t commits() const { return commits_; }
    /// Where a damaged file found at open was moved, if one was.
    const std::optional<std::filesystem::path>& movedAsidePath() const { return movedAside_; }
    /// Writes that SQLite refused since open (the first was logged; the cache still holds the value).
    int failedWrites() const { return failedWrites_; }

    static const char* TypeName(Type type);
    static std::optional<Type> ParseTypeName(std::string_view name);
    /// The intlist text form: "1,2,3"; ParseIntList returns nullopt for anything else.
    static std::string FormatIntList(const std::vector<int>& list);
    static std::optional<std::vector<int>> ParseIntList(std::string_view text);

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    struct TableStatements {
        sqlite3_stmt* upsert = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* clear = nullptr;
    };

    /// Why a file could not be opened, and whether that makes it damaged.
    struct Failure {
        bool damaged = false;
        std::string message;
    };

    void Open(const std::filesystem::path& folder);
    bool TakeLock(const std::filesystem::path& folder);
    std::optional<Failure> TryOpenFile(const std::filesystem::path& file);
    void OpenInMemory(std::string problem);
    void SwitchToMemory(const std::string& reason);
    void BeginBatch();
    void EndBatch();
    std::optional<std::string> Configure(bool wal);
    std::optional<std::string> CheckIntegrity();
    std::optional<std::string> EnsureTable(const char* name, bool create);
    std::optional<std::string> Prepare();
    void LoadCache(Table table);
    void CloseConnection();
    void MoveAside(const std::filesystem::path& file, const std::string& reason);

    template <class T>
    void Write(Table table, std::string_view key, T value);
    bool Step(sqlite3_stmt* statement, Table table, std::string_view key, const char* what);
    template <class T>
    const T* Find(Table table, std::string_view key, Type wanted) const;
    /// The value of `key` when it is stored as T; null otherwise (no warning).
    template <class T>
    const T* Stored(Table table, std::string_view key) const;
    /// One warning per key and requested type; `converted`: the stored number was read across types.
    void WarnTypeOnce(Table table, std::string_view key, Type stored, Type wanted,
                      bool converted = false) const;
    void AfterWrite();

    Options options_;
    std::filesystem::path path_;
    bool persistent_ = false;
    std::optional<std::filesystem::path> movedAside_;
    sqlite3* db_ = nullptr;
    TableStatements statements_[2];
    Cache cache_[2];
    int failedWrites_ = 0;
    bool damaged_ = false;  // a check of the file being opened found it corrupt
    bool inUse_ = false;
    bool checkpointWarned_ = false;
    std::string problem_;
    int lockFd_ = -1;
    int batchDepth_ = 0;
    std::uint64_t commits_ = 0;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    mutable std::set<std::pair<std::string, int>> typeWarnings_;
};

}  // namespace engine
