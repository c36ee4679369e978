#pragma once
// Collects log lines for the duration of a scope (and keeps them off stderr). Errors still go to the
// test listener: a test that provokes one declares it with ExpectLoggedError.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetStderr(false);
        id_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        engine::Log::RemoveSink(id_);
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

    /// Whether any line (of any level) contains `part`.
    bool Has(const std::string& part) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const Line& l) { return l.text.find(part) != std::string::npos; });
    }

  private:
    struct Line {
        engine::Log::Level level;
        std::string text;
    };
    int id_ = 0;
    std::vector<Line> lines_;
};

}  // namespace testing_support
