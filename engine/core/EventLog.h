#pragma once
// EventLog: named events with fields that the game writes (toasts, sounds, music, scene loads,
// analytics, ads) and tests and the headless runner read. When a file is opened each event is appended
// to it as it comes, as a JSON line ({"frame":..,"time":..,"event":..,fields...}). Memory holds the
// last kTail events and a count of every name since the start (or the last Clear), so a long session
// keeps a bounded log.

#include <cstddef>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct LoggedEvent {
    std::string name;
    nlohmann::json fields;  // an object
    long frame = 0;
    float time = 0.0f;
};

class EventLog {
  public:
    EventLog() = default;
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void Write(std::string_view name, nlohmann::json fields = nlohmann::json::object());
    /// Also appends every event to `path` (flushed per line). False when it cannot be opened.
    bool OpenFile(const std::filesystem::path& path);
    void CloseFile();

    static constexpr std::size_t kTail = 4096;  // events kept in memory (a few minutes of play)

    /// The last kTail events, oldest first.
    const std::deque<LoggedEvent>& events() const { return events_; }
    /// The kept events of that name.
    std::vector<LoggedEvent> Find(std::string_view name) const;
    /// Every event of that name written since the start or the last Clear, kept or not.
    int Count(std::string_view name) const;
    /// Every event written since the start or the last Clear.
    std::size_t total() const { return total_; }
    /// How many events of each name were written since the start or the last Clear.
    const std::unordered_map<std::string, int>& counts() const { return counts_; }
    void Clear();

    /// Writes to the current runtime's log.
    static void Emit(std::string_view name, nlohmann::json fields = nlohmann::json::object());

  private:
    std::deque<LoggedEvent> events_;
    std::unordered_map<std::string, int> counts_;
    std::size_t total_ = 0;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
