/*
 * Turns analytics calls into single log lines and answers the dependency check with a fixed
 * result. Both logging calls build their text with DescribeEvent and write it on the calling
 * thread, while the check's answer goes through the worker group, so its callback runs on another
 * thread.
 */
#include "engine/analytics/LocalAnalyticsService.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Engine {

// The switch has no default label, so a compiler can warn about an enumerator left out; a value
// outside the enumeration falls through to "Unknown".
std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
    case AnalyticsDependencyStatus::Available:
        return "Available";
    case AnalyticsDependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case AnalyticsDependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case AnalyticsDependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case AnalyticsDependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case AnalyticsDependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case AnalyticsDependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    return "Unknown";
}

void LocalAnalyticsService::CheckAndFixDependencies(
    std::function<void(AnalyticsDependencyStatus)> onComplete) {
    _workers.Run([onComplete = std::move(onComplete)] { onComplete(AnalyticsDependencyStatus::Available); });
}

void LocalAnalyticsService::LogEvent(std::string_view name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    Log::Message(DescribeEvent(name, parameters));
}

void LocalAnalyticsService::LogLoginEvent() {
    Log::Message(DescribeEvent("login", {}));
}

// An event "start" with level 3 and mode "hard" gives "Analytics event: start {level=3,
// mode=hard}"; without parameters the braces stay empty.
std::string LocalAnalyticsService::DescribeEvent(std::string_view name,
                                                 const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "Analytics event: " + std::string(name) + " {";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        line += (i == 0 ? "" : ", ") + parameters[i].Name + "=";
        std::visit(
            [&line](const auto& value) {
                // Strings need their own branch because dump() would put them in quotes and escape
                // them.
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    line += value;
                } else {
                    // JSON number text: locale-independent and round-tripping.
                    line += nlohmann::json(value).dump();
                }
            },
            parameters[i].Value);
    }
    return line + "}";
}

} // namespace Engine
