// The event logs of the SDK facade (QuorviaSdk.h); kept beside the logging they feed.
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/time/Time.h"
#include "publisher_sdk/analytics/AnalyticsManager.h"
#include "publisher_sdk/analytics/RemoteConfig.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "publisher_sdk/eventlog/QuorviaLog.h"

namespace Quorvia {
namespace {

// LogPlay and LogAds share this span but keep separate time stamps, so a play log does not hold
// back an advertisement log.
constexpr float s_logThrottleSeconds = 0.3f;

// True when the call may go: at least the throttle's span of unscaled time since the last one that
// went, which becomes this call.
bool PassThrottle(float (*last)(), void (*stamp)(float)) {
    const float now = Engine::Time::UnscaledTimeSinceStart();
    // A refused call leaves the stamp alone. With the last log at 10.0 s, a call at 10.2 s is
    // refused and one at 10.35 s goes, because the span still counts from 10.0.
    if (now - last() < s_logThrottleSeconds) {
        return false;
    }
    stamp(now);
    return true;
}

// Picks the analytics event for an advertisement log. Three pairs have one; the rest, such as a
// failed rewarded or a completed interstitial, give null, and LogAds then sends no analytics
// event.
const char* AnalyticsEventOf(GameLoggerAdsType adsType, GameLoggerAdsState state) {
    if (adsType == GameLoggerAdsType::INTERSTITIAL && state == GameLoggerAdsState::SHOW) {
        return "ad_show_interstitial";
    }
    if (adsType == GameLoggerAdsType::REWARDED && state == GameLoggerAdsState::SHOW) {
        return "ad_show_rewarded";
    }
    if (adsType == GameLoggerAdsType::REWARDED && state == GameLoggerAdsState::COMPLETE) {
        return "ad_complete_rewarded";
    }
    return nullptr;
}

} // namespace

// Initialization is tested first, so the remote configuration is not consulted before the SDK is
// ready.
bool QuorviaSdk::IsLogAllowed() {
    return IsInitialized() && RemoteConfig::CONFIG().LogEnable();
}

void QuorviaSdk::LogPlay(GameLoggerLevelPlayState state, const LogKeyValues& keyValues) {
    if (state == GameLoggerLevelPlayState::PLAY) {
        // Counting comes before the gates below, so a start counts even when its log is dropped.
        // If the count was 4, it is stored as 5 and this log carries countPlay 5.
        SetCountPlay(CountPlay() + 1);
        Engine::Preferences::Store().SetInt(s_prefCountPlay, CountPlay());
    }
    // The order matters: PassThrottle stamps the time when it succeeds, so a log that is not
    // allowed must not reach it and use up the span.
    if (!IsLogAllowed() || !PassThrottle(&LastTimeLogPlay, &SetLastTimeLogPlay)) {
        return;
    }
    LogKeyValues list = keyValues;
    // The caller's pairs come first and the SDK's own follow, each key directly before its value
    // to keep the flat list aligned.
    list.insert(list.end(),
                {std::string("countPlay"), CountPlay(), std::string("state"), Engine::EnumToString(state)});
    QuorviaLog::Log("log_play", list);
}

// Named events are not throttled, so several in the same frame all go out.
void QuorviaSdk::LogEvent(std::string_view eventName, const LogKeyValues& keyValues) {
    if (!IsLogAllowed()) {
        return;
    }
    LogKeyValues list = keyValues;
    list.insert(list.end(),
                {std::string("eventName"), std::string(eventName), std::string("countPlay"), CountPlay()});
    QuorviaLog::Log("log_evt", list);
}

void QuorviaSdk::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                        const LogKeyValues& keyValues) {
    if (!IsLogAllowed() || !PassThrottle(&LastTimeLogAds, &SetLastTimeLogAds)) {
        return;
    }
    LogKeyValues list = keyValues;
    list.insert(list.end(), {std::string("type"), Engine::EnumToString(adsType), std::string("state"),
                             Engine::EnumToString(state), std::string("placement"), std::string(placement),
                             std::string("countPlay"), CountPlay()});
    QuorviaLog::Log("log_ads", list);
    // Reached only after both gates, so a throttled advertisement log sends no analytics event
    // either.
    if (const char* analyticsEvent = AnalyticsEventOf(adsType, state)) {
        AnalyticsManager::Log(analyticsEvent);
    }
}

// Purchases need initialization only: neither the remote switch nor the throttle can drop one.
void QuorviaSdk::LogIAP(double localizedPrice, std::string_view isoCurrencyCode, std::string_view productId) {
    if (!IsInitialized()) {
        return;
    }
    QuorviaLog::Log("log_iap", {std::string("countPlay"), CountPlay(), std::string("localizedPrice"),
                                localizedPrice, std::string("isoCurrencyCode"), std::string(isoCurrencyCode),
                                std::string("productId"), std::string(productId)});
}

} // namespace Quorvia
