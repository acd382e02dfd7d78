#pragma once
// What the game's advertisement layer asks of the publisher's advertisement facade and its remote
// configuration. The publisher's SDK sits above the game, so it registers its implementation here at
// start-up. Without one, nothing is ever due or ready (interstitials are never shown, rewarded
// requests fail) and the remote values read as their built-in defaults.
#include <functional>
#include <string>

#include "engine/ads/AdsViewPosition.h"

namespace Game {

class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;
    // True when an interstitial would be shown now (the facade's timing gates and readiness).
    virtual bool CheckNeedShowInterstitial() = 0;
    // Asks for an interstitial at the placement (already lower-cased), with no extra parameters.
    virtual bool ShowInterstitial(const std::string& placement) = 0;
    // True when a rewarded advertisement is loaded.
    virtual bool IsRewardedReady() = 0;
    // Shows a rewarded advertisement; onReward(earned) follows once it is closed.
    virtual void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement) = 0;
    // Shows the banner when the facade's banner gates pass.
    virtual void ShowBanner() = 0;
    // Hides the banner.
    virtual void HideBanner() = 0;
    // Moves the banner.
    virtual void SetBannerPosition(Engine::AdsViewPosition position) = 0;
    // Remote value "adsBannerEnable" (default true).
    virtual bool AdsBannerEnable() const = 0;
    // Remote value "adsBreakEnable" (default true).
    virtual bool AdsBreakEnable() const = 0;
    // Remote value "adsGameplayBreakRepeatDuration", seconds (default 45).
    virtual float AdsGameplayBreakRepeatDuration() const = 0;
};

class AdsSdk {
public:
    AdsSdk() = delete;

    // Registers the facade (null: none). The caller keeps it alive while registered; a new world
    // clears the registration.
    static void SetService(IAdsSdk* service);
    // The registered facade, or null.
    static IAdsSdk* Service();
};

} // namespace Game
