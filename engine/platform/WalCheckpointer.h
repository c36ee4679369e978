#pragma once
// Background checkpoints for a WAL-mode SQLite database whose own automatic checkpoints are off.
// A thread with its own connection runs PASSIVE checkpoints (never waiting on the writer) once
// `everyWrites` writes are pending or `intervalMs` has passed with any write pending. The writer only
// bumps an atomic counter per write and wakes the thread when the threshold is crossed, so no frame
// waits on a checkpoint.
//
// Lifetime: construct after the database is in WAL mode; destroy before closing the writer's
// connection. Failures are kept and handed back to the writer's thread (TakeError), because the
// log is not meant to be written from two threads.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
  public:
    /// Opens its own connection to `file`; check ok() afterwards.
    WalCheckpointer(const std::filesystem::path& file, int everyWrites, int intervalMs);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    bool ok() const { return db_ != nullptr; }
    /// Called by the writer after each committed write. Lock-free except when it wakes the thread.
    void NoteWrite();
    /// The first checkpoint failure since the last call, if any (call from the writer's thread).
    std::optional<std::string> TakeError();
    bool hasError() const { return hasError_.load(std::memory_order_relaxed); }
    /// Checkpoints that ran to completion or partly (for tests and measurement).
    int checkpointsRun() const { return runs_.load(std::memory_order_relaxed); }

  private:
    void Run();
    void Checkpoint();

    sqlite3* db_ = nullptr;
    const int everyWrites_;
    const int intervalMs_;
    std::atomic<int> pending_{0};
    std::atomic<int> runs_{0};
    std::atomic<bool> hasError_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::string error_;
    std::thread thread_;
};

}  // namespace engine
