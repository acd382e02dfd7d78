#pragma once
// What the advertisement facade asks of the layer that loads and shows advertisements. The close and
// result actions run later, on the main thread, once the advertisement on screen closes.
#include <functional>

#include "publisher_sdk/ads/AdsViewPosition.h"

namespace Quorvia {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    // Shows the loaded interstitial; onClosed (when given) runs when it closes.
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    // An interstitial is loaded.
    virtual bool IsInterstitialReady() = 0;
    // Shows the loaded rewarded advertisement; onRewarded(earned) (when given) runs when it closes or
    // fails to display.
    virtual void ShowRewarded(std::function<void(bool)> onRewarded) = 0;
    // A rewarded advertisement is loaded.
    virtual bool IsRewardedReady() = 0;
    // Shows the loaded app-open advertisement; onClosed (when given) runs when it closes. With nothing
    // loaded it only starts a load.
    virtual void ShowAppOpen(std::function<void()> onClosed) = 0;
    // Shows, hides, reloads or moves the banner.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ReloadBanner() = 0;
    virtual void SetBannerPosition(AdsViewPosition position) = 0;
    // Shows the rectangle at the position, or hides it.
    virtual void ShowMREC(AdsViewPosition position) = 0;
    virtual void HideMREC() = 0;
    // Opens the mediation service's debugger.
    virtual void ShowMediationDebugger() = 0;
    // An app-open advertisement is loaded (asked before one is announced as shown).
    virtual bool IsAppOpenReady() = 0;
};

} // namespace Quorvia
