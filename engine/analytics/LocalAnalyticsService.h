#pragma once
// The analytics service of a desktop build: its dependencies are always available, and each event
// is written to the engine log as "Analytics event: <name> {<parameter>=<value>, ...}".
#include "engine/analytics/IAnalyticsService.h"
#include "engine/analytics/WorkerGroup.h"

namespace Engine {

class LocalAnalyticsService final : public IAnalyticsService {
public:
    // Reports Available from a worker thread.
    void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> onComplete) override;
    // Writes the event's line to the engine log.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    // Written as the event "login".
    void LogLoginEvent() override;

    // The event's log line.
    static std::string DescribeEvent(std::string_view name,
                                     const std::vector<AnalyticsParameter>& parameters);

private:
    WorkerGroup _workers;
};

} // namespace Engine
