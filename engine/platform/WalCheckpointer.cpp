/*
 * Copies the write-ahead log into the database from a background thread. The writer counts writes
 * with NoteWrite; Run sleeps until the count or the interval is reached, resets the count and
 * calls Checkpoint, whose failure text waits under the mutex until TakeError fetches it.
 */
#include "engine/platform/WalCheckpointer.h"

#include <sqlite3.h>

#include <chrono>

namespace engine {

WalCheckpointer::WalCheckpointer(const std::filesystem::path& file, int everyWrites, int intervalMs)
    : everyWrites_(everyWrites > 0 ? everyWrites : 1), intervalMs_(intervalMs > 0 ? intervalMs : 1) {
    // NOMUTEX turns off SQLite's own locking for this connection; starting and joining the thread
    // keep its users from overlapping.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    // Reading the schema once attaches this connection to the log so checkpoints find it.
    sqlite3_exec(db_, "PRAGMA wal_autocheckpoint=0; SELECT count(*) FROM sqlite_master;", nullptr, nullptr,
                 nullptr);
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    sqlite3_close_v2(db_);
}

void WalCheckpointer::NoteWrite() {
    // Equality wakes the thread once per round: with 256, the 256th write notifies and the 257th
    // does not.
    if (pending_.fetch_add(1, std::memory_order_relaxed) + 1 == everyWrites_) {
        { std::lock_guard lock(mutex_); }  // pairs with the predicate check in Run
        wake_.notify_one();
    }
}

std::optional<std::string> WalCheckpointer::TakeError() {
    if (!hasError_.exchange(false)) {
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    std::string message = std::move(error_);
    error_.clear();
    return message;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        wake_.wait_for(lock, std::chrono::milliseconds(intervalMs_),
                       [this] { return stop_ || pending_.load(std::memory_order_relaxed) >= everyWrites_; });
        if (stop_) {
            break;
        }
        // Resetting before the checkpoint counts writes that land during it towards the next
        // round.
        if (pending_.exchange(0, std::memory_order_relaxed) == 0) {
            continue;
        }
        // Checkpoint locks this mutex to record a failure, so holding it here would deadlock.
        lock.unlock();
        Checkpoint();
        lock.lock();
    }
}

void WalCheckpointer::Checkpoint() {
    int logFrames = 0;
    int copiedFrames = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    if (rc == SQLITE_OK) {
        runs_.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        return;  // someone else checkpoints; try next time
    }
    std::lock_guard lock(mutex_);
    // Keeps the earliest message until it is taken.
    if (error_.empty()) {
        error_ = sqlite3_errmsg(db_);
    }
    hasError_.store(true);
}

}  // namespace engine
