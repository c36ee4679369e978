/*
 * Records named events with the current frame and time, in memory and, while a file is open, as
 * one JSON line each. Write is the single way in, and Emit reaches it through the current
 * runtime's log. Counts and the total keep growing after old events leave the bounded queue.
 */
#include "engine/core/EventLog.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

EventLog::~EventLog() {
    CloseFile();
}

void EventLog::Write(std::string_view name, nlohmann::json fields) {
    // A bare value is wrapped, so 5 is stored as {"value": 5} and fields is an object from here
    // on.
    if (!fields.is_object()) {
        fields = nlohmann::json{{"value", std::move(fields)}};
    }
    LoggedEvent event{std::string(name), std::move(fields), Time::frameCount, Time::time};
    if (file_) {
        nlohmann::json line = {{"frame", event.frame}, {"time", event.time}, {"event", event.name}};
        for (auto& [key, value] : event.fields.items()) {
            line[key] = value;
        }
        // Indent -1 keeps the event on one line; the replace handler substitutes invalid UTF-8
        // where dump would otherwise throw.
        const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fflush(file_);
    }
    // Counted before the move below, which empties event.
    ++counts_[event.name];
    ++total_;
    events_.push_back(std::move(event));
    if (events_.size() > kTail) {
        events_.pop_front();
    }
}

void EventLog::Clear() {
    events_.clear();
    counts_.clear();
    total_ = 0;
}

bool EventLog::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    // Mode "w" discards the file's earlier content.
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        Log::Error("event log: cannot open '", path.string(), "' for writing");
    }
    return file_ != nullptr;
}

void EventLog::CloseFile() {
    if (file_) {
        std::fclose(file_);
    }
    file_ = nullptr;
}

std::vector<LoggedEvent> EventLog::Find(std::string_view name) const {
    std::vector<LoggedEvent> out;
    for (const auto& e : events_) {
        if (e.name == name) {
            out.push_back(e);
        }
    }
    return out;
}

int EventLog::Count(std::string_view name) const {
    const auto it = counts_.find(std::string(name));
    return it == counts_.end() ? 0 : it->second;
}

void EventLog::Emit(std::string_view name, nlohmann::json fields) {
    Runtime::Current().eventLog().Write(name, std::move(fields));
}

}  // namespace engine
