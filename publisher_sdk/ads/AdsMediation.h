#pragma once
// The ads manager over the platform's ad-mediation service. It starts the service and, once it is
// started, keeps one interstitial, one rewarded and one app-open advertisement loaded (reloading
// after every close or failure; interstitial and rewarded load failures wait 2, 4, 8, 16, 32, then
// 64 s of unscaled time before the next try), creates the banner (bottom right, transparent) and the
// rectangle (top centre) hidden, and reports every paid impression as "ad_impression" to analytics
// and as an advertisement revenue to attribution. A format whose unit id in the SDK configuration is
// empty is never set up. Created once by the facade's start-up; main thread only.
#include <cstdint>
#include <functional>

#include "engine/ads/IAdsService.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "publisher_sdk/ads/IAdsManager.h"

namespace Quorvia {

class AdsMediation final : public IAdsManager {
public:
    static constexpr int s_maxRetryExponent = 6;

    // Subscribes to the current mediation service and starts it.
    AdsMediation();
    // Subscribes to the given service (which must outlive this object's use) and starts it.
    explicit AdsMediation(Engine::IAdsService& service);

    // As IAdsManager documents them. The close and result actions replace the previous ones and run
    // at most once each. A rewarded advertisement that fails to display answers false.
    void ShowInterstitial(std::function<void()> onClosed) override;
    bool IsInterstitialReady() override;
    void ShowRewarded(std::function<void(bool)> onRewarded) override;
    bool IsRewardedReady() override;
    // Without an app-open unit, onClosed runs at once.
    void ShowAppOpen(std::function<void()> onClosed) override;
    void ShowBanner() override;
    void HideBanner() override;
    // Does nothing: the banner refreshes itself.
    void ReloadBanner() override;
    void SetBannerPosition(AdsViewPosition position) override;
    void ShowMREC(AdsViewPosition position) override;
    void HideMREC() override;
    void ShowMediationDebugger() override;
    bool IsAppOpenReady() override;

    // Consecutive load failures since the last successful load.
    std::int32_t InterstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    std::int32_t RewardedRetryAttempt() const { return _rewardedRetryAttempt; }
    // A banner has loaded at least once.
    bool IsBannerLoaded() const { return _isBannerLoaded; }
    // The wait before the next load after this many consecutive failures: 2^min(6, attempts) s.
    static float RetryDelaySeconds(std::int32_t attempts);

private:
    void Subscribe();
    void OnInitialized();
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetUpAppOpen();
    void SetUpMREC();
    void SetUpRevenue();
    void LoadInterstitial();
    void LoadRewarded();
    void LoadAppOpen();
    void ScheduleRetry(std::int32_t& attempts, Engine::TweenHandle& pending, void (AdsMediation::*load)());
    void OnRevenuePaid(const Engine::AdsInfo& info);
    template <class... Args, class F>
    void Listen(Engine::Event<Args...>& event, F&& handler);

    // Owns the delayed reloads and silences this object's handlers once it is gone.
    Engine::Object _owner;
    Engine::IAdsService& _service;
    std::int32_t _interstitialRetryAttempt = 0;
    std::int32_t _rewardedRetryAttempt = 0;
    bool _isRewarded = false;
    bool _isBannerLoaded = false;
    Engine::TweenHandle _tweenInterstitial;
    Engine::TweenHandle _tweenRewardedVideo;
    std::function<void()> _eventInterstitialClosed;
    std::function<void(bool)> _eventRewarded;
    std::function<void()> _eventAppOpenClosed;
};

} // namespace Quorvia
