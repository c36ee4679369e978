/*
 * Filters log lines by level and passes them to stderr and the registered sinks. Settings, sinks
 * and the error count share one state object, built on first use, when the environment sets the
 * starting level. Write is the single path for output, and the other calls only read or change
 * that state.
 */
#include "engine/core/Log.h"

#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct LogState {
    Log::Level minLevel = Log::Level::Info;
    bool toStderr = true;
    int nextSink = 1;
    int errors = 0;
    std::map<int, Log::Sink> sinks;

    LogState() {
        // An unset or unmatched variable leaves the level at Info; case is ignored, and a later
        // SetMinLevel overrides it.
        if (const char* env = std::getenv("BRAKVALE_LOG")) {
            if (strcasecmp(env, "debug") == 0) {
                minLevel = Log::Level::Debug;
            }
            if (strcasecmp(env, "warning") == 0) {
                minLevel = Log::Level::Warning;
            }
            if (strcasecmp(env, "error") == 0) {
                minLevel = Log::Level::Error;
            }
        }
    }
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug:
            return "debug";
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    LogState& s = State();
    // Counted before any output choice, so ErrorCount works with stderr off and no sinks.
    if (level == Level::Error) {
        ++s.errors;
    }
    if (level < s.minLevel) {
        return;
    }
    if (s.toStderr) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
    }
    // Copy so a sink may remove itself while being called.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) {
        sink(level, text);
    }
}

void Log::SetMinLevel(Level level) {
    State().minLevel = level;
}
Log::Level Log::MinLevel() {
    return State().minLevel;
}
void Log::SetStderr(bool on) {
    State().toStderr = on;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    s.sinks[s.nextSink] = std::move(sink);
    // Ids start at 1 and are not reused after removal, so an old id cannot remove a newer sink.
    return s.nextSink++;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}
int Log::ErrorCount() {
    return State().errors;
}
void Log::ResetCounts() {
    State().errors = 0;
}

}  // namespace engine
