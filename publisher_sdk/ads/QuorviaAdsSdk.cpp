/*
 * Gates each advertisement request and passes those that may go on to the one manager held in
 * AdsState. Interstitial, rewarded and app-open advertisements share one game-time stamp,
 * LastTimeShowInter, written when one is shown and again when it closes; interstitials and
 * app-open ones measure their spacing from it, while rewarded ones only write it. Start gates use
 * wall-clock seconds since the first launch instead, so the two clocks must not be mixed. A
 * full-screen request that shows nothing still runs the caller's action at once, so a game flow
 * waiting on it goes on. InitAds has to run before anything can be shown.
 */
#include "publisher_sdk/ads/QuorviaAdsSdk.h"

#include <string>
#include <utility>

#include "engine/core/ProcessStatic.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "publisher_sdk/ads/AdsMediation.h"
#include "publisher_sdk/ads/QuorviaAppOpenManager.h"
#include "publisher_sdk/analytics/RemoteConfig.h"
#include "publisher_sdk/core/AppUtils.h"
#include "publisher_sdk/core/QuorviaConfig.h"
#include "publisher_sdk/core/QuorviaSdk.h"

namespace Quorvia {
namespace {

struct AdsState {
    std::unique_ptr<IAdsManager> AdsManager;
    // Game seconds, not wall-clock. Despite the name, rewarded and app-open advertisements stamp
    // it too.
    float LastTimeShowInter = 0.0f;
    bool IsRemoveAds = false;
};

AdsState& State() {
    return Engine::ProcessStatic<AdsState>::Get();
}

float GameTime() {
    return Engine::Time::TimeSinceStart();
}

bool FreeAds() {
    return QuorviaConfig::ConfigOrDefaults().FreeAds();
}

// A short-fall of the spacing, as the log reports it: the gap then "s".
std::string SpacingShortfall(const char* prefix, float gap) {
    return Engine::Format("{0}{1}s", prefix, gap);
}

} // namespace

// Asking is not silent: the spacing check inside IsInterstitialOKToShow logs a message whenever
// the gap is too short, so polling this every frame fills the log.
bool QuorviaAdsSdk::CheckNeedShowInterstitial() {
    if (FreeAds() || !IsInterstitialOKToShow() || State().IsRemoveAds) {
        return false;
    }
    return IsInterstitialReady();
}

bool QuorviaAdsSdk::ShowInterstitial(std::string_view placement, const LogKeyValues& parameters) {
    return ShowInterstitial(nullptr, placement, parameters);
}

bool QuorviaAdsSdk::ShowInterstitial(std::function<void()> onClosed, std::string_view placement,
                                     const LogKeyValues& parameters) {
    // True here tells the caller to go on as if an advertisement had been shown; nothing is logged
    // to LogAds and the stamp stays as it was.
    if (FreeAds()) {
        if (onClosed) {
            onClosed();
        }
        return true;
    }
    // The gates come before readiness, so a spacing shortfall is logged even when no interstitial
    // is loaded.
    if (IsInterstitialOKToShow() && IsInterstitialReady() && !IsBlockAds(placement)) {
        QuorviaSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, placement, parameters);
        // Stamped at the show as well as at the close, so the spacing already counts while the
        // advertisement is on screen.
        State().LastTimeShowInter = GameTime();
        Engine::Log::Message("Show Interstitial");
        // The manager needs no null check because IsInterstitialReady has just found one. The
        // action runs after this call's arguments may be gone, so it owns a string copy of the
        // placement and a copy of the parameters; keeping the string_view could leave it dangling.
        State().AdsManager->ShowInterstitial(
            [onClosed = std::move(onClosed), placement = std::string(placement), parameters] {
                if (onClosed) {
                    onClosed();
                }
                QuorviaSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::COMPLETE, placement,
                                   parameters);
                // Moves the start of the spacing to the close: shown at 100 s and closed at 130 s,
                // a spacing of 30 s ends at 160 s, not 130 s.
                State().LastTimeShowInter = GameTime();
            });
        return true;
    }
    if (onClosed) {
        onClosed();
    }
    return false;
}

bool QuorviaAdsSdk::IsInterstitialOKToShow() {
    const RemoteConfig& config = RemoteConfig::CONFIG();
    if (State().IsRemoveAds || config.IsUpAppVersion()) {
        return false;
    }
    const float elapsed = ElapsedSinceFirstOpen();
    // Only a strictly larger start holds the interstitial back: with a start of 60 s, 59 s after
    // the first launch is refused and 60 s passes.
    if (config.GetTimeStartToShowInterstitial() > elapsed) {
        return false;
    }
    // The stamp starts at 0, so the first interstitial also waits out the spacing from the start
    // of game time. With a spacing of 30 s, a gap of 29 s is logged and refused, and 30 s passes.
    const float gap = GameTime() - State().LastTimeShowInter;
    if (gap >= config.GetTimeBetweenShowInterstitial(elapsed)) {
        return true;
    }
    Engine::Log::Message(SpacingShortfall(
        "Interstitial not show: Time diff to last interstitial show time is not enough ", gap));
    return false;
}

bool QuorviaAdsSdk::IsInterstitialReady() {
    IAdsManager* manager = AdsManager();
    return manager != nullptr && manager->IsInterstitialReady();
}

bool QuorviaAdsSdk::IsRewardedReady() {
    IAdsManager* manager = AdsManager();
    return manager != nullptr && manager->IsRewardedReady();
}

void QuorviaAdsSdk::ShowRewarded(std::function<void(bool)> onReward, std::string_view placement,
                                 const LogKeyValues& parameters) {
    // The reward is granted without an advertisement, so free ads or a blocked placement never
    // cost the player the reward.
    if (FreeAds() || IsBlockAds(placement)) {
        if (onReward) {
            onReward(true);
        }
        return;
    }
    // Readiness is the only condition left; neither the spacing nor the remove-ads switch holds
    // back an advertisement the player asked for.
    if (IsRewardedReady()) {
        QuorviaSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, placement, parameters);
        // A rewarded advertisement also pushes back the next interstitial and app-open one.
        State().LastTimeShowInter = GameTime();
        Engine::Log::Message("Show Rewarded");
        // earned is false both for a close without a reward and for a failed display, so both are
        // logged as FAIL.
        State().AdsManager->ShowRewarded(
            [onReward = std::move(onReward), placement = std::string(placement), parameters](bool earned) {
                QuorviaSdk::LogAds(GameLoggerAdsType::REWARDED,
                                   earned ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL,
                                   placement, parameters);
                if (onReward) {
                    onReward(earned);
                }
                State().LastTimeShowInter = GameTime();
            });
        return;
    }
    if (onReward) {
        onReward(false);
    }
}

void QuorviaAdsSdk::ShowAppOpen(std::function<void()> actionComplete) {
    const RemoteConfig& config = RemoteConfig::CONFIG();
    // Holds actionComplete by reference, so it may only be called before the std::move into the
    // close action further down; each early exit does so and returns.
    const auto complete = [&actionComplete] {
        if (actionComplete) {
            actionComplete();
        }
    };
    if (config.GetTimeStartToShowAppOpen() > ElapsedSinceFirstOpen() || config.IsUpAppVersion()) {
        complete();
        return;
    }
    AdsState& state = State();
    const float sinceLast = GameTime() - state.LastTimeShowInter;
    // A low stamp switches the spacing off. With a stamp of 12 s, a request at 20 s passes
    // although only 8 s have gone by; with a stamp of 40 s, a request at 60 s is held back because
    // 20 is below 30.
    if (state.LastTimeShowInter > s_appOpenSpacingFrom && sinceLast < s_appOpenSpacing) {
        Engine::Log::Message(SpacingShortfall(
            "AppOpen not show: Time diff to last interstitial show time is not enough ", sinceLast));
        complete();
        return;
    }
    // Nothing is announced or stamped for an advertisement that will not be shown; the manager's
    // show request only starts a load then.
    IAdsManager* manager = AdsManager();
    if (manager == nullptr || !manager->IsAppOpenReady()) {
        if (manager != nullptr) {
            // Passes no action, because complete() below already runs the caller's; handing it
            // over too could run it twice.
            manager->ShowAppOpen(nullptr);
        }
        complete();
        return;
    }
    state.LastTimeShowInter = GameTime();
    QuorviaSdk::LogAds(GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::SHOW, s_appOpenPlacement);
    manager->ShowAppOpen([actionComplete = std::move(actionComplete)] {
        QuorviaSdk::LogAds(GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::COMPLETE, s_appOpenPlacement);
        if (actionComplete) {
            actionComplete();
        }
        State().LastTimeShowInter = GameTime();
    });
}

bool QuorviaAdsSdk::IsBannerOKToShow() {
    const RemoteConfig& config = RemoteConfig::CONFIG();
    // The gate is written as a negated "greater than", so reaching the start time exactly is
    // enough.
    return !State().IsRemoveAds && !config.IsUpAppVersion() &&
           !(config.GetTimeStartToShowBanner() > ElapsedSinceFirstOpen());
}

void QuorviaAdsSdk::ShowBanner() {
    if (!IsBannerOKToShow()) {
        return;
    }
    Engine::Log::Message("Show Banner");
    if (IAdsManager* manager = AdsManager()) {
        manager->ShowBanner();
    }
}

void QuorviaAdsSdk::HideBanner() {
    if (IAdsManager* manager = AdsManager()) {
        manager->HideBanner();
    }
}

void QuorviaAdsSdk::ReloadBanner() {
    if (IAdsManager* manager = AdsManager()) {
        manager->ReloadBanner();
    }
}

void QuorviaAdsSdk::SetBannerPosition(AdsViewPosition position) {
    if (IAdsManager* manager = AdsManager()) {
        manager->SetBannerPosition(position);
    }
}

bool QuorviaAdsSdk::IsMRECOKToShow() {
    return !State().IsRemoveAds &&
           !(RemoteConfig::CONFIG().GetTimeStartToShowMREC() > ElapsedSinceFirstOpen());
}

bool QuorviaAdsSdk::ShowMREC(std::string_view placement, AdsViewPosition position) {
    // The remove-ads switch and the start gate are checked inside IsMRECOKToShow; the spacing
    // stamp plays no part for the rectangle.
    if (FreeAds() || IsBlockAds(placement) || !IsMRECOKToShow()) {
        return false;
    }
    if (IAdsManager* manager = AdsManager()) {
        manager->ShowMREC(position);
    }
    return true;
}

void QuorviaAdsSdk::HideMREC() {
    if (IAdsManager* manager = AdsManager()) {
        manager->HideMREC();
    }
}

bool QuorviaAdsSdk::IsBlockAds(std::optional<std::string_view> placement) {
    return RemoteConfig::CONFIG().IsBlockAds(placement);
}

void QuorviaAdsSdk::ShowMediationDebugger() {
    if (IAdsManager* manager = AdsManager()) {
        manager->ShowMediationDebugger();
    }
}

void QuorviaAdsSdk::SetRemoveAds(bool removeAds) {
    // Only later gate checks see the change; a banner or rectangle already on screen stays until
    // it is hidden.
    State().IsRemoveAds = removeAds;
}

bool QuorviaAdsSdk::IsRemoveAds() {
    return State().IsRemoveAds;
}

void QuorviaAdsSdk::InitAds() {
    AdsState& state = State();
    state.LastTimeShowInter = 0.0f;
    // The manager is in place before the trigger object exists, so an app-open request coming from
    // that object finds it.
    state.AdsManager = std::make_unique<AdsMediation>();
    Engine::World::Current().CreateObject("QuorviaAppOpen").AddComponent<QuorviaAppOpenManager>();
}

IAdsManager* QuorviaAdsSdk::AdsManager() {
    return State().AdsManager.get();
}

void QuorviaAdsSdk::SetAdsManager(std::unique_ptr<IAdsManager> manager) {
    // Destroys the previous manager, so a pointer obtained earlier from AdsManager() must not be
    // used after this.
    State().AdsManager = std::move(manager);
}

float QuorviaAdsSdk::LastTimeShowInter() {
    return State().LastTimeShowInter;
}

void QuorviaAdsSdk::SetLastTimeShowInter(float time) {
    State().LastTimeShowInter = time;
}

float QuorviaAdsSdk::ElapsedSinceFirstOpen() {
    // Subtracts before narrowing to float: near 1,700,000,000 a float moves in steps of 128 s,
    // while the difference stays small enough to keep its seconds. A clock set back before the
    // first launch gives a negative result, which holds back even a start gate of 0.
    return static_cast<float>(AppUtils::CurrentTimeSeconds() - QuorviaSdk::TimeFirstOpen());
}

} // namespace Quorvia
