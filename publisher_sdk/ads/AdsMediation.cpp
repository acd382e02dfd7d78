/*
 * Connects the game's show and hide requests to the ads service for five ad formats. The
 * constructor initialises the service, and its Initialized event registers the callbacks and
 * requests the first ads. Interstitial, rewarded and app open ads then keep themselves stocked,
 * since closing one loads the next, while banner and MREC are views created once, hidden, and
 * toggled later. A caller's action waits in one slot per full-screen format until a callback runs
 * it. Revenue from every format goes to both analytics and attribution.
 */
#include "publisher_sdk/ads/AdsMediation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/ads/AdsService.h"
#include "engine/analytics/AnalyticsServices.h"
#include "engine/attribution/AttributionService.h"
#include "engine/math/Color.h"
#include "engine/tween/VirtualTweens.h"
#include "publisher_sdk/ads/QuorviaAppOpenManager.h"
#include "publisher_sdk/core/QuorviaConfig.h"

namespace Quorvia {
namespace {

using Engine::AdsFormat;

// Wire values of the impression event and the revenue record, fixed by the receiving dashboards.
constexpr const char* s_impressionEvent = "ad_impression";
constexpr const char* s_adPlatform = "AppLovin";
constexpr const char* s_revenueSource = "applovin_max_sdk";
constexpr const char* s_currency = "USD";

const QuorviaConfig& Config() {
    return QuorviaConfig::ConfigOrDefaults();
}

// Moves the action out before running it, so that a repeated callback finds nothing to run.
template <class Action, class... Args>
void RunOnce(Action& action, Args... args) {
    if (!action) {
        return;
    }
    // Emptying the slot before the call also lets the action request another ad: the new action it
    // stores is not wiped when this one returns.
    Action taken = std::exchange(action, nullptr);
    taken(args...);
}

} // namespace

AdsMediation::AdsMediation() : AdsMediation(Engine::AdsService::Current()) {}

AdsMediation::AdsMediation(Engine::IAdsService& service) : _service(service) {
    _owner.SetName("AdsMediation");
    // The handler is added before Initialize is called, so an Initialized event raised during that
    // call is not missed.
    Listen(_service.Callbacks().Initialized, [this] { OnInitialized(); });
    _service.Initialize();
}

template <class... Args, class F>
void AdsMediation::Listen(Engine::Event<Args...>& event, F&& handler) {
    // Every handler is registered with _owner, the same object that the delayed retries are given.
    event.Add(Engine::Delegate<Args...>::From(std::forward<F>(handler), nullptr, &_owner));
}

// Doubles the wait with each attempt: 0 gives 1 s, 1 gives 2 s and 3 gives 8 s, as long as the
// exponent stays within s_maxRetryExponent. The clamp stops the growth there and turns negative
// counts into 0.
float AdsMediation::RetryDelaySeconds(std::int32_t attempts) {
    return std::ldexp(1.0f, std::clamp(attempts, 0, s_maxRetryExponent));
}

// Each ad format is skipped when its configured unit is empty, so a build may use only some of
// them. Revenue listening does not depend on the units.
void AdsMediation::OnInitialized() {
    SetUpInterstitial();
    SetUpRewarded();
    SetUpBanner();
    SetUpAppOpen();
    SetUpMREC();
    SetUpRevenue();
}

void AdsMediation::SetUpInterstitial() {
    if (Config().MaxInterstitial().empty()) {
        return;
    }
    Engine::AdsFormatCallbacks& callbacks = _service.Callbacks().Of(AdsFormat::Interstitial);
    // A successful load ends the run of failures, so the next failure starts again from the
    // shortest retry delay.
    Listen(callbacks.Loaded,
           [this](const std::string&, const Engine::AdsInfo&) { _interstitialRetryAttempt = 0; });
    Listen(callbacks.LoadFailed, [this](const std::string&, const Engine::AdsError&) {
        ScheduleRetry(_interstitialRetryAttempt, _tweenInterstitial, &AdsMediation::LoadInterstitial);
    });
    // An ad that failed to display is replaced at once, without the growing delay used for failed
    // loads.
    Listen(callbacks.DisplayFailed, [this](const std::string&, const Engine::AdsError&,
                                           const Engine::AdsInfo&) { LoadInterstitial(); });
    Listen(callbacks.Hidden, [this](const std::string&, const Engine::AdsInfo&) {
        // The caller's action runs before the next load is requested, so the game continues first.
        RunOnce(_eventInterstitialClosed);
        LoadInterstitial();
    });
    // The first load comes after the listeners are in place, so its result is sure to find them.
    LoadInterstitial();
}

void AdsMediation::SetUpRewarded() {
    if (Config().MaxRewarded().empty()) {
        return;
    }
    Engine::AdsFormatCallbacks& callbacks = _service.Callbacks().Of(AdsFormat::Rewarded);
    Listen(callbacks.Loaded,
           [this](const std::string&, const Engine::AdsInfo&) { _rewardedRetryAttempt = 0; });
    Listen(callbacks.LoadFailed, [this](const std::string&, const Engine::AdsError&) {
        ScheduleRetry(_rewardedRetryAttempt, _tweenRewardedVideo, &AdsMediation::LoadRewarded);
    });
    // The requester hears of the failure (nothing earned) rather than waiting for a close that never
    // comes.
    Listen(callbacks.DisplayFailed,
           [this](const std::string&, const Engine::AdsError&, const Engine::AdsInfo&) {
               RunOnce(_eventRewarded, false);
               LoadRewarded();
           });
    // Receiving the reward only sets a flag. The requester is told when the ad is hidden, so the
    // game does not react while the ad still covers it.
    Listen(callbacks.RewardReceived, [this](const std::string&, const Engine::AdsReward&,
                                            const Engine::AdsInfo&) { _isRewarded = true; });
    Listen(callbacks.Hidden, [this](const std::string&, const Engine::AdsInfo&) {
        // The flag is passed by value, so an action that calls ShowRewarded again, which resets
        // the flag, does not change the result it was given.
        RunOnce(_eventRewarded, _isRewarded);
        LoadRewarded();
    });
    LoadRewarded();
}

void AdsMediation::SetUpBanner() {
    const std::string& unit = Config().MaxBanner();
    if (unit.empty()) {
        return;
    }
    Listen(_service.Callbacks().Of(AdsFormat::Banner).Loaded,
           [this](const std::string&, const Engine::AdsInfo&) { _isBannerLoaded = true; });
    _service.CreateView(AdsFormat::Banner, unit, AdsViewPosition::BottomRight);
    // Zero alpha makes the view's background fully transparent.
    _service.SetViewBackgroundColor(unit, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The banner is created ahead of time and hidden at once, so it appears only when ShowBanner
    // asks for it.
    _service.HideView(unit);
}

void AdsMediation::SetUpAppOpen() {
    if (Config().MaxAppOpen().empty()) {
        return;
    }
    Engine::AdsFormatCallbacks& callbacks = _service.Callbacks().Of(AdsFormat::AppOpen);
    Listen(callbacks.Hidden, [this](const std::string&, const Engine::AdsInfo&) {
        RunOnce(_eventAppOpenClosed);
        LoadAppOpen();
    });
    // Each finished load gives the app open manager a chance to show the first ad; if no manager
    // exists, the ad simply stays loaded.
    Listen(callbacks.Loaded, [this](const std::string&, const Engine::AdsInfo&) {
        if (QuorviaAppOpenManager* manager = QuorviaAppOpenManager::INSTANCE()) {
            manager->CheckShowAppOpenFirst();
        }
    });
    LoadAppOpen();
}

void AdsMediation::SetUpMREC() {
    const std::string& unit = Config().MaxMREC();
    if (unit.empty()) {
        return;
    }
    // The position given here is only a starting value, because ShowMREC sets its own each time
    // before showing the view.
    _service.CreateView(AdsFormat::MRec, unit, AdsViewPosition::TopCenter);
    _service.HideView(unit);
}

void AdsMediation::SetUpRevenue() {
    for (const AdsFormat format : {AdsFormat::Interstitial, AdsFormat::Rewarded, AdsFormat::Banner,
                                   AdsFormat::AppOpen, AdsFormat::MRec}) {
        Listen(_service.Callbacks().Of(format).RevenuePaid,
               [this](const std::string&, const Engine::AdsInfo& info) { OnRevenuePaid(info); });
    }
}

// Sends the same payment to two receivers with slightly different fields: the analytics event
// carries the ad format, and the attribution record carries the placement instead. Both state the
// currency explicitly next to the amount.
void AdsMediation::OnRevenuePaid(const Engine::AdsInfo& info) {
    Engine::AnalyticsServices::Analytics().LogEvent(s_impressionEvent,
                                                    {{"ad_platform", std::string(s_adPlatform)},
                                                     {"ad_source", info.NetworkName},
                                                     {"ad_unit_name", info.UnitId},
                                                     {"ad_format", info.Format},
                                                     {"value", info.Revenue},
                                                     {"currency", std::string(s_currency)}});
    Engine::AttributionAdRevenue record;
    record.Source = s_revenueSource;
    record.Revenue = info.Revenue;
    record.Currency = s_currency;
    record.Network = info.NetworkName;
    record.Unit = info.UnitId;
    record.Placement = info.Placement;
    Engine::AttributionService::Current().TrackAdRevenue(record);
}

// Shared by the interstitial and rewarded formats. The counter and the pending handle come in by
// reference, so each format backs off on its own and failures of one do not slow the other.
void AdsMediation::ScheduleRetry(std::int32_t& attempts, Engine::TweenHandle& pending,
                                 void (AdsMediation::*load)()) {
    // The count goes up before the delay is computed, so the first failure waits 2 s and the
    // second 4 s, up to the cap.
    ++attempts;
    // At most one retry per format is pending; a second failure replaces the waiting call instead
    // of adding another load.
    pending.Kill();
    pending = Engine::VirtualTweens::DelayedCall(
        _owner, RetryDelaySeconds(attempts), [this, load] { (this->*load)(); }, true);
}

void AdsMediation::LoadInterstitial() {
    _service.LoadAd(AdsFormat::Interstitial, Config().MaxInterstitial());
}

void AdsMediation::LoadRewarded() {
    _service.LoadAd(AdsFormat::Rewarded, Config().MaxRewarded());
}

void AdsMediation::LoadAppOpen() {
    _service.LoadAd(AdsFormat::AppOpen, Config().MaxAppOpen());
}

void AdsMediation::ShowInterstitial(std::function<void()> onClosed) {
    // The action is stored before the ad is shown, so a callback raised during ShowAd already
    // finds it. It replaces any action still waiting from an earlier request.
    _eventInterstitialClosed = std::move(onClosed);
    _service.ShowAd(AdsFormat::Interstitial, Config().MaxInterstitial());
}

bool AdsMediation::IsInterstitialReady() {
    return _service.IsAdReady(AdsFormat::Interstitial, Config().MaxInterstitial());
}

void AdsMediation::ShowRewarded(std::function<void(bool)> onRewarded) {
    _eventRewarded = std::move(onRewarded);
    // Clears the result of the previous ad; without this, closing the new ad early would still
    // report a reward.
    _isRewarded = false;
    _service.ShowAd(AdsFormat::Rewarded, Config().MaxRewarded());
}

bool AdsMediation::IsRewardedReady() {
    return _service.IsAdReady(AdsFormat::Rewarded, Config().MaxRewarded());
}

void AdsMediation::ShowAppOpen(std::function<void()> onClosed) {
    const std::string& unit = Config().MaxAppOpen();
    // With no unit configured there is no ad to wait for, so the caller's action runs at once, if
    // there is one, and its flow goes on.
    if (unit.empty()) {
        if (onClosed) {
            onClosed();
        }
        return;
    }
    if (!_service.IsAdReady(AdsFormat::AppOpen, unit)) {
        LoadAppOpen();
        return;
    }
    _eventAppOpenClosed = std::move(onClosed);
    _service.ShowAd(AdsFormat::AppOpen, unit);
}

bool AdsMediation::IsAppOpenReady() {
    const std::string& unit = Config().MaxAppOpen();
    // The empty test comes first, so the service is never asked about a blank unit.
    return !unit.empty() && _service.IsAdReady(AdsFormat::AppOpen, unit);
}

// Only makes the existing view visible; SetUpBanner must have created it first. An empty unit
// means no view was made, so the call does nothing.
void AdsMediation::ShowBanner() {
    const std::string& unit = Config().MaxBanner();
    if (!unit.empty()) {
        _service.ShowView(unit);
    }
}

void AdsMediation::HideBanner() {
    const std::string& unit = Config().MaxBanner();
    if (!unit.empty()) {
        _service.HideView(unit);
    }
}

void AdsMediation::ReloadBanner() {}

void AdsMediation::SetBannerPosition(AdsViewPosition position) {
    const std::string& unit = Config().MaxBanner();
    if (!unit.empty()) {
        _service.SetViewPosition(unit, position);
    }
}

void AdsMediation::ShowMREC(AdsViewPosition position) {
    const std::string& unit = Config().MaxMREC();
    if (unit.empty()) {
        return;
    }
    // The view is moved while it is still hidden, so the player does not see it jump from its old
    // place.
    _service.SetViewPosition(unit, position);
    _service.ShowView(unit);
    _service.StartViewAutoRefresh(unit);
}

void AdsMediation::HideMREC() {
    const std::string& unit = Config().MaxMREC();
    if (unit.empty()) {
        return;
    }
    _service.HideView(unit);
    // Refreshing runs only between ShowMREC and HideMREC, so a hidden view does not keep fetching
    // new ads.
    _service.StopViewAutoRefresh(unit);
}

void AdsMediation::ShowMediationDebugger() {
    _service.ShowMediationDebugger();
}

} // namespace Quorvia
