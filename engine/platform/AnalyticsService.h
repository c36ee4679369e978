#pragma once
// AnalyticsService: the runtime's analytics sink. With a data folder it starts with a
// JsonLinesAnalytics provider writing JsonLinesAnalytics::FILE_NAME there; without one, events are
// only counted. Tests install their own provider. Every event is also written to the runtime's
// event log as "analytics" (with "name" and "params"), so the headless runner's log shows it.

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/platform/AnalyticsProvider.h"

namespace engine {

class AnalyticsService : public RuntimeService {
  public:
    explicit AnalyticsService(Runtime& runtime);

    /// Replaces the provider (null: events go nowhere but the event log).
    void SetProvider(std::unique_ptr<AnalyticsProvider> provider) { provider_ = std::move(provider); }
    AnalyticsProvider* provider() const { return provider_.get(); }
    void CustomEvent(const std::string& name, const AnalyticsParams& params);

  private:
    std::unique_ptr<AnalyticsProvider> provider_;
};

/// Facade over the current runtime's service.
struct Analytics {
    static void CustomEvent(const std::string& name, const AnalyticsParams& params);
};

}  // namespace engine
