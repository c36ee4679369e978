#pragma once
// AnalyticsProvider: where the game's custom analytics events go. The runtime's AnalyticsService
// holds one; the executables use JsonLinesAnalytics (a file in the data folder, nothing leaves the
// machine) and tests a recording provider of their own.

#include <map>
#include <string>
#include <variant>

namespace engine {

/// One parameter value: text or an integer.
using AnalyticsValue = std::variant<std::string, int>;
/// Parameters by key, in key order.
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class AnalyticsProvider {
  public:
    virtual ~AnalyticsProvider() = default;
    /// Records the custom event `name` with `params`. Called on the main thread; must not throw.
    virtual void CustomEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

}  // namespace engine
