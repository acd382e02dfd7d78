#pragma once
// The SDK fixture with recording analytics, remote-configuration and attribution services made
// current; the services' workers are joined before they go.
#include "engine/analytics/AnalyticsServices.h"
#include "engine/analytics/RecordingAnalyticsService.h"
#include "engine/analytics/RecordingRemoteConfigService.h"
#include "engine/attribution/AttributionService.h"
#include "engine/attribution/RecordingAttributionService.h"
#include "tests/publisher_sdk/SdkFixture.h"

class AnalyticsFixture : public SdkFixture {
protected:
    AnalyticsFixture() {
        Engine::AnalyticsServices::SetAnalytics(&_analytics);
        Engine::AnalyticsServices::SetRemoteConfig(&_remoteConfig);
        Engine::AttributionService::SetCurrent(&_attribution);
    }
    ~AnalyticsFixture() override {
        WaitForWorkers();
        Engine::AnalyticsServices::SetAnalytics(nullptr);
        Engine::AnalyticsServices::SetRemoteConfig(nullptr);
        Engine::AttributionService::SetCurrent(nullptr);
    }

    // Lets every worker continuation run to its end; what they post to the main thread waits for
    // the next frame.
    void WaitForWorkers() {
        _analytics.WaitIdle();
        _remoteConfig.WaitIdle();
    }

    // The messages of the log lines, in order.
    std::vector<std::string> LogMessages() const {
        std::vector<std::string> messages;
        for (const Engine::LogEntry& entry : _log.Entries()) {
            messages.push_back(entry.Message);
        }
        return messages;
    }

    Engine::RecordingAnalyticsService _analytics;
    Engine::RecordingRemoteConfigService _remoteConfig;
    Engine::RecordingAttributionService _attribution;
};
