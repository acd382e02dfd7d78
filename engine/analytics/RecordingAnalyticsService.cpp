/*
 * Stores each analytics call under one mutex and lets a test choose how the dependency check ends.
 * A check copies the chosen status while it is being started, then a worker notes its own thread
 * id and delivers that status. Getters return copies, so a caller can inspect them while other
 * threads go on logging.
 */
#include "engine/analytics/RecordingAnalyticsService.h"

#include <stdexcept>

namespace Engine {

void RecordingAnalyticsService::SetDependencyStatus(AnalyticsDependencyStatus status) {
    std::lock_guard lock(_mutex);
    _status = status;
}

void RecordingAnalyticsService::SetCheckThrows(bool throws) {
    std::lock_guard lock(_mutex);
    _checkThrows = throws;
}

void RecordingAnalyticsService::CheckAndFixDependencies(
    std::function<void(AnalyticsDependencyStatus)> onComplete) {
    AnalyticsDependencyStatus status;
    {
        std::lock_guard lock(_mutex);
        // The throw comes before the count and before a worker starts, so a refused check leaves
        // CheckCount unchanged and never calls onComplete.
        if (_checkThrows) {
            throw std::runtime_error("the dependency check could not be started");
        }
        ++_checkCount;
        // Copied under the lock, so a later SetDependencyStatus affects only later checks.
        status = _status;
    }
    _workers.Run([this, status, onComplete = std::move(onComplete)] {
        {
            // Recorded before the completion runs, so the completion can already read CheckThread;
            // the lock is released first because that getter takes it too.
            std::lock_guard lock(_mutex);
            _checkThread = std::this_thread::get_id();
        }
        onComplete(status);
    });
}

void RecordingAnalyticsService::LogEvent(std::string_view name,
                                         const std::vector<AnalyticsParameter>& parameters) {
    std::lock_guard lock(_mutex);
    _events.push_back({std::string(name), parameters, false, std::this_thread::get_id()});
}

void RecordingAnalyticsService::LogLoginEvent() {
    std::lock_guard lock(_mutex);
    _events.push_back({"login", {}, true, std::this_thread::get_id()});
}

std::vector<RecordedAnalyticsEvent> RecordingAnalyticsService::Events() const {
    std::lock_guard lock(_mutex);
    return _events;
}

int RecordingAnalyticsService::CheckCount() const {
    std::lock_guard lock(_mutex);
    return _checkCount;
}

std::optional<std::thread::id> RecordingAnalyticsService::CheckThread() const {
    std::lock_guard lock(_mutex);
    return _checkThread;
}

} // namespace Engine
