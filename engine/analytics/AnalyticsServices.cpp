/*
 * Keeps one atomic pointer per service, where null means the local implementation. The getters
 * fall back to that local service, which is created on first use, and the setters swap the pointer
 * and hand back the service that was in effect.
 */
#include "engine/analytics/AnalyticsServices.h"

#include <atomic>

#include "engine/analytics/LocalAnalyticsService.h"
#include "engine/analytics/LocalRemoteConfigService.h"

namespace Engine {
namespace {

// Never freed: workers of the local services may still be finishing while statics are destroyed.
LocalAnalyticsService& LocalAnalytics() {
    // Initialisation of a function-local static is thread-safe, so concurrent first calls create
    // one service.
    static LocalAnalyticsService* s_service = new LocalAnalyticsService();
    return *s_service;
}

LocalRemoteConfigService& LocalRemoteConfig() {
    static LocalRemoteConfigService* s_service = new LocalRemoteConfigService();
    return *s_service;
}

std::atomic<IAnalyticsService*> s_analytics{nullptr};
std::atomic<IRemoteConfigService*> s_remoteConfig{nullptr};

} // namespace

IAnalyticsService& AnalyticsServices::Analytics() {
    // Loaded once, so the null test and the dereference use the same pointer even if another
    // thread swaps it.
    IAnalyticsService* service = s_analytics.load();
    return service != nullptr ? *service : LocalAnalytics();
}

IAnalyticsService* AnalyticsServices::SetAnalytics(IAnalyticsService* service) {
    // A null previous value is returned as the local service, so the result can be passed back
    // later to restore it.
    IAnalyticsService* previous = s_analytics.exchange(service);
    return previous != nullptr ? previous : &LocalAnalytics();
}

IRemoteConfigService& AnalyticsServices::RemoteConfig() {
    IRemoteConfigService* service = s_remoteConfig.load();
    return service != nullptr ? *service : LocalRemoteConfig();
}

IRemoteConfigService* AnalyticsServices::SetRemoteConfig(IRemoteConfigService* service) {
    IRemoteConfigService* previous = s_remoteConfig.exchange(service);
    return previous != nullptr ? previous : &LocalRemoteConfig();
}

} // namespace Engine
