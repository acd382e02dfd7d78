#pragma once
// The process-wide current analytics and remote-configuration services: the local ones unless
// others were set. Set them on the main thread while no asynchronous call of the old one is running.
#include "engine/analytics/IAnalyticsService.h"
#include "engine/analytics/IRemoteConfigService.h"

namespace Engine {

class AnalyticsServices {
public:
    AnalyticsServices() = delete;

    // The analytics service in use; safe to read from any thread.
    static IAnalyticsService& Analytics();
    // Makes service current (null restores the local one) and returns the one it replaces. The
    // caller keeps ownership and keeps the service alive while it is current.
    static IAnalyticsService* SetAnalytics(IAnalyticsService* service);

    // The remote-configuration service in use; safe to read from any thread.
    static IRemoteConfigService& RemoteConfig();
    // As SetAnalytics, for the remote-configuration service.
    static IRemoteConfigService* SetRemoteConfig(IRemoteConfigService* service);
};

} // namespace Engine
