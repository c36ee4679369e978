#pragma once
// JsonLinesAnalytics: an analytics provider that appends every event as one JSON line
// ({"event": name, "params": {...}}) to a file, flushed per line. A file that cannot be opened is
// reported once to the log and the events are dropped; play goes on.

#include <cstdio>
#include <filesystem>

#include "engine/platform/AnalyticsProvider.h"

namespace engine {

class JsonLinesAnalytics : public AnalyticsProvider {
  public:
    /// Name of the events file in the data folder.
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path path);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void CustomEvent(const std::string& name, const AnalyticsParams& params) override;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine
