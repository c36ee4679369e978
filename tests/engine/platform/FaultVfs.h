#pragma once
// A SQLite file layer for tests that wraps the system's default one and fails on demand the way a
// disk does: opens refused (no permission, unopenable), a file only readable (what the system layer
// falls back to when it may not write), reads or writes failing (an I/O error, a full disk). While an
// instance lives it is the default layer, so every connection opened meanwhile (the store's and its
// checkpointer's) goes through it; unarmed, it only passes calls on. One instance at a time.

#include <sqlite3.h>

#include <atomic>

namespace testing_support {

class FaultVfs {
  public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    /// Opens of a main database file fail with `code`; the system error reads as `osError`.
    void FailOpens(int code, int osError);
    /// Main database files open read-only, as when the file may be read but not written.
    void OpenReadOnly();
    /// Every read of any file fails with `code` (an extended SQLITE_IOERR_* code).
    void FailReads(int code, int osError);
    /// Every write to any file fails with `code` (SQLITE_FULL, SQLITE_IOERR_WRITE, ...).
    void FailWrites(int code, int osError);
    /// Writes to main database files fail with `code`; their logs still take writes.
    void FailDatabaseWrites(int code);
    /// Back to passing every call on.
    void Heal();

    /// Writes refused since the last Heal.
    int refusedWrites() const { return refusedWrites_.load(); }

  private:
    struct File;
    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags);
    static int LastError(sqlite3_vfs* vfs, int size, char* text);
    static int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset);
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static sqlite3_file* Real(sqlite3_file* file);
    static const sqlite3_io_methods kMethods;

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    std::atomic<int> openCode_{SQLITE_OK};
    std::atomic<bool> readOnly_{false};
    std::atomic<int> readCode_{SQLITE_OK};
    std::atomic<int> writeCode_{SQLITE_OK};
    std::atomic<int> databaseWriteCode_{SQLITE_OK};
    std::atomic<int> osError_{0};
    std::atomic<int> refusedWrites_{0};
};

}  // namespace testing_support
