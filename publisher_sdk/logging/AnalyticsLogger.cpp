/*
 * Turns a flat key/value list into named analytics parameters and hands them, with the event name,
 * to the analytics service current at that moment. Log gets its parameters from
 * ToAnalyticsParameters, which writes keys as text and passes values through TypedValue; nothing
 * is kept between calls.
 */
#include "publisher_sdk/logging/AnalyticsLogger.h"

#include <cstdint>
#include <type_traits>
#include <variant>

#include "engine/analytics/AnalyticsServices.h"
#include "publisher_sdk/logging/LogValueText.h"

namespace Quorvia {
namespace {

std::variant<std::int64_t, double, std::string> TypedValue(const LogValue& value) {
    return std::visit(
        [&value](const auto& item) -> std::variant<std::int64_t, double, std::string> {
            using T = std::decay_t<decltype(item)>;
            // The match is on the exact stored type, so a bool is not widened to an integer but
            // takes the text branch. An int32 7 becomes int64 7, and a float 1.5 becomes double
            // 1.5.
            if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
                return static_cast<std::int64_t>(item);
            } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
                return static_cast<double>(item);
            } else {
                return LogValueText(value);
            }
        },
        value);
}

} // namespace

std::vector<Engine::AnalyticsParameter>
AnalyticsLogger::ToAnalyticsParameters(const LogKeyValues& parameters) {
    std::vector<Engine::AnalyticsParameter> result;
    // An odd list is refused whole, not trimmed: three items give no parameters rather than one
    // pair, and Log still sends the event.
    if (parameters.empty() || parameters.size() % 2 != 0) {
        return result;
    }
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2) {
        // Repeated keys are not merged; each pair adds its own parameter in list order.
        result.push_back({LogValueText(parameters[i]), TypedValue(parameters[i + 1])});
    }
    return result;
}

void AnalyticsLogger::Log(std::string_view eventName, const LogKeyValues& parameters) {
    Engine::AnalyticsServices::Analytics().LogEvent(eventName, ToAnalyticsParameters(parameters));
}

void AnalyticsLogger::LogAdRevenue(std::string_view /*source*/, double /*revenue*/,
                                   std::string_view /*currencyCode*/,
                                   const LogKeyValues& /*otherParameters*/) {}

void AnalyticsLogger::LogIAP(std::string_view /*productId*/, double /*revenue*/,
                             std::string_view /*currencyCode*/, std::string_view /*receipt*/,
                             const LogKeyValues& /*otherParameters*/) {}

} // namespace Quorvia
