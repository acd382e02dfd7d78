#pragma once
// The analytics service of the platform: a dependency check that must report the all-clear before
// the service is used, and events with typed parameters. Every call is safe from any thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

enum class AnalyticsDependencyStatus {
    // The all-clear: the service can be used.
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableOther
};

// "Available", "UnavailableMissing", ... as the status is written to logs.
std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

struct AnalyticsParameter {
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Checks (and where it can, repairs) what the service needs; onComplete runs on a worker thread
    // with the status. Throws when the check cannot be started.
    virtual void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> onComplete) = 0;
    // Logs one event with its parameters.
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    // Logs the service's predefined login event, without parameters.
    virtual void LogLoginEvent() = 0;
};

} // namespace Engine
