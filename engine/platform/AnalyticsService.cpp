/*
 * Writes a custom event to the runtime's event log and then hands it to the provider, if one is
 * set; the static facade takes the same path through the current runtime.
 */
#include "engine/platform/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/platform/JsonLinesAnalytics.h"

namespace engine {

AnalyticsService::AnalyticsService(Runtime& runtime) {
    if (!runtime.def().dataDir.empty()) {
        provider_ =
            std::make_unique<JsonLinesAnalytics>(runtime.def().dataDir / JsonLinesAnalytics::FILE_NAME);
    }
}

void AnalyticsService::CustomEvent(const std::string& name, const AnalyticsParams& params) {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& param : params) {  // clang 14 cannot capture a structured binding
        // The visitor keeps the type of the value: an int 3 becomes the JSON number 3, while the
        // text "3" stays a string.
        std::visit([&fields, &param](const auto& v) { fields[param.first] = v; }, param.second);
    }
    EventLog::Emit("analytics", {{"name", name}, {"params", fields}});
    if (provider_) {
        provider_->CustomEvent(name, params);
    }
}

void Analytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
    Runtime::Current().Get<AnalyticsService>().CustomEvent(name, params);
}

}  // namespace engine
