#pragma once
// The fan-out's analytics destination: each event goes to the current analytics service with one
// typed parameter per pair (integers for int32/int64, floating point for float/double, text for the
// rest), or without parameters when the list is empty or odd. Revenue and purchases are not sent.
// Main thread only.
#include <string_view>
#include <vector>

#include "engine/analytics/IAnalyticsService.h"
#include "engine/core/Component.h"
#include "publisher_sdk/logging/ILogger.h"

namespace Quorvia {

class AnalyticsLogger final : public Engine::Component, public ILogger {
    ENGINE_OBJECT_TYPE(AnalyticsLogger, "Quorvia.AnalyticsLogger", Engine::Component)
public:
    // Logs the event with its typed parameters (above).
    void Log(std::string_view eventName, const LogKeyValues& parameters) override;
    // Does nothing.
    void LogAdRevenue(std::string_view source, double revenue, std::string_view currencyCode,
                      const LogKeyValues& otherParameters) override;
    // Does nothing.
    void LogIAP(std::string_view productId, double revenue, std::string_view currencyCode,
                std::string_view receipt, const LogKeyValues& otherParameters) override;

    // The analytics parameters of a list: one per pair when it is even and not empty, else none.
    static std::vector<Engine::AnalyticsParameter> ToAnalyticsParameters(const LogKeyValues& parameters);
};

} // namespace Quorvia
