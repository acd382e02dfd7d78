#pragma once
// An analytics service that records what it is asked, for tests and headless runs: the dependency
// check answers a chosen status from a real worker thread, events are kept with the thread that
// logged them.
#include <mutex>
#include <optional>
#include <thread>

#include "engine/analytics/IAnalyticsService.h"
#include "engine/analytics/WorkerGroup.h"

namespace Engine {

struct RecordedAnalyticsEvent {
    // "login" for the predefined login event.
    std::string Name;
    std::vector<AnalyticsParameter> Parameters;
    bool IsLogin = false;
    std::thread::id Thread;
};

class RecordingAnalyticsService final : public IAnalyticsService {
public:
    // The status the next checks report (Available at first).
    void SetDependencyStatus(AnalyticsDependencyStatus status);
    // When true, starting a check throws std::runtime_error.
    void SetCheckThrows(bool throws);

    // As IAnalyticsService documents them.
    void CheckAndFixDependencies(std::function<void(AnalyticsDependencyStatus)> onComplete) override;
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void LogLoginEvent() override;

    std::vector<RecordedAnalyticsEvent> Events() const;
    // Checks started so far.
    int CheckCount() const;
    // The thread the last check's completion ran on; none before one ran.
    std::optional<std::thread::id> CheckThread() const;
    // Joins every worker started so far, and those they started.
    void WaitIdle() { _workers.WaitIdle(); }

private:
    mutable std::mutex _mutex;
    AnalyticsDependencyStatus _status = AnalyticsDependencyStatus::Available;
    bool _checkThrows = false;
    int _checkCount = 0;
    std::optional<std::thread::id> _checkThread;
    std::vector<RecordedAnalyticsEvent> _events;
    WorkerGroup _workers;
};

} // namespace Engine
