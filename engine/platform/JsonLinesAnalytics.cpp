/*
 * Opens its file in append mode on the first event and writes one JSON object per line until the
 * destructor closes it.
 */
#include "engine/platform/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path path) : path_(std::move(path)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (file_) {
        std::fclose(file_);
    }
}

void JsonLinesAnalytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
    // After a failed open, failed_ blocks further tries, so the error is logged once per instance.
    if (!file_ && !failed_) {
        file_ = std::fopen(path_.string().c_str(), "a");
        if (!file_) {
            failed_ = true;
            Log::Error("Analytics: cannot open '", path_.string(), "'; events are not recorded");
        }
    }
    if (!file_) {
        return;
    }
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& param : params) {  // clang 14 cannot capture a structured binding
        std::visit([&fields, &param](const auto& v) { fields[param.first] = v; }, param.second);
    }
    // dump() without an indent adds no line breaks and escapes those inside strings, so an event
    // stays on one line.
    const std::string line = nlohmann::json{{"event", name}, {"params", fields}}.dump() + "\n";
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
}

}  // namespace engine
