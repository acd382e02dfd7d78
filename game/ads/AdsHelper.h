#pragma once
// The game's single door to advertisements: every placement asks here, and the game's own switches
// (the saved interstitial switch, the remote banner and break switches) are applied before the
// publisher's facade (AdsSdk) is asked. Main thread only.
#include <functional>
#include <string>

#include "game/ads/AdsPlacement.h"

namespace Game {

class AdsHelper final {
public:
    AdsHelper() = delete;

    // The saved interstitial switch is on and the facade says one is due; the facade is not asked
    // while the switch is off.
    static bool IsInterstitialOKToShow();
    // ShowInterstitial with the member's name.
    static void ShowInterstitial(AdsPlacement placement);
    // When IsInterstitialOKToShow: asks the facade with the placement lower-cased; its result is
    // ignored.
    static void ShowInterstitial(const std::string& placement);
    // ShowRewarded with the member's name.
    static void ShowRewarded(std::function<void(bool)> onReward, AdsPlacement placement);
    // When a rewarded advertisement is ready: shows it (placement lower-cased) and onReward(earned)
    // follows; otherwise toasts "No ads available at the moment, try again later!" and calls
    // onReward(false) at once (when given).
    static void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement);
    // Shows the banner when the remote banner switch is on.
    static void ShowBanner();
    // Hides the banner.
    static void HideBanner();
    // The remote break switch ("adsBreakEnable").
    static bool AdsBreakEnabled();
    // Starts the timed break screen before a gameplay interstitial (fire-and-forget); a newer break
    // cancels one still running.
    static void ShowInterstitialBreak(AdsPlacement placement);
};

} // namespace Game
