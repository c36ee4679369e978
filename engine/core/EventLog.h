#pragma once
// EventLog: named events with fields that the game writes (toasts, sounds, music, scene loads,
// analytics, ads) and tests and the headless runner read. Kept in memory for the runtime's life and,
// when a file is opened, appended to it as JSON lines ({"frame":..,"time":..,"event":..,fields...}).

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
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

    const std::vector<LoggedEvent>& events() const { return events_; }
    std::vector<LoggedEvent> Find(std::string_view name) const;
    int Count(std::string_view name) const;
    void Clear() { events_.clear(); }

    /// Writes to the current runtime's log.
    static void Emit(std::string_view name, nlohmann::json fields = nlohmann::json::object());

  private:
    std::vector<LoggedEvent> events_;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
