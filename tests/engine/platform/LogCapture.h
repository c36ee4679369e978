/*
 * Turns stderr output off and adds a sink that stores each line with its level, in order of
 * arrival. The destructor undoes both, so a capture covers just its own scope.
 */
#pragma once
// Collects log lines for the duration of a scope (and keeps them off stderr).

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace platform_test {

class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetStderr(false);
        // The sink holds `this`, so the object must stay where it is; that is why copying is
        // deleted.
        id_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        engine::Log::RemoveSink(id_);
        // Turns stderr on even if it was off before the capture began.
        engine::Log::SetStderr(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> At(engine::Log::Level level) const {
        std::vector<std::string> out;
        for (const auto& line : lines_) {
            if (line.level == level) {
                out.push_back(line.text);
            }
        }
        return out;
    }

  private:
    struct Line {
        engine::Log::Level level;
        std::string text;
    };
    int id_ = 0;
    std::vector<Line> lines_;
};

}  // namespace platform_test
