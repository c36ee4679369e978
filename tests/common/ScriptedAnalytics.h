#pragma once
// An analytics provider for tests: it keeps every event in memory, in order. Install it on a runtime
// with Install(runtime) and read `events`.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/AnalyticsService.h"

namespace testing_support {

class ScriptedAnalytics : public engine::AnalyticsProvider {
  public:
    struct Event {
        std::string name;
        engine::AnalyticsParams params;
    };
    std::vector<Event> events;

    void CustomEvent(const std::string& name, const engine::AnalyticsParams& params) override {
        events.push_back({name, params});
    }
    /// The events named `name`, in order.
    std::vector<Event> Named(const std::string& name) const {
        std::vector<Event> out;
        for (const Event& e : events) {
            if (e.name == name) {
                out.push_back(e);
            }
        }
        return out;
    }

    /// Makes a provider the runtime's and returns it (owned by the runtime's service).
    static ScriptedAnalytics& Install(engine::Runtime& runtime) {
        auto provider = std::make_unique<ScriptedAnalytics>();
        ScriptedAnalytics& ref = *provider;
        runtime.Get<engine::AnalyticsService>().SetProvider(std::move(provider));
        return ref;
    }
};

}  // namespace testing_support
