#pragma once
// The static facade through which the game asks for advertisements. It decides whether an
// interstitial, rewarded, app-open, banner or rectangle advertisement may be shown now (from the SDK
// configuration's free-ads switch, the remote configuration's timing, version switch and blocked
// placements, the wall-clock time since the first launch and the game time since the last
// full-screen advertisement), logs every shown and finished full-screen advertisement through
// QuorviaSdk::LogAds, and hands the loading and showing to the ads manager that InitAds creates.
// Before InitAds there is no manager: show requests answer as "nothing ready" and banner and
// rectangle calls do nothing. Main thread only; the close and reward actions run from the manager's
// callbacks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "publisher_sdk/ads/AdsViewPosition.h"
#include "publisher_sdk/ads/IAdsManager.h"
#include "publisher_sdk/eventlog/LogValue.h"

namespace Quorvia {

class QuorviaAdsSdk {
public:
    QuorviaAdsSdk() = delete;

    // Placement of app-open advertisements in the logs.
    static constexpr const char* s_appOpenPlacement = "AppOpen";
    // An app-open advertisement keeps this many game seconds from the last full-screen one, once
    // that one's stamp is above s_appOpenSpacingFrom.
    static constexpr float s_appOpenSpacing = 30.0f;
    static constexpr float s_appOpenSpacingFrom = 15.0f;

    // --- What the game calls ---
    // True when an interstitial would be shown now: not free, gates pass, not removed, one ready. The
    // block set is not consulted.
    static bool CheckNeedShowInterstitial();
    // ShowInterstitial(none, placement, parameters).
    static bool ShowInterstitial(std::string_view placement, const LogKeyValues& parameters = {});
    // A manager exists and has a rewarded advertisement loaded.
    static bool IsRewardedReady();
    // Free ads or a blocked placement: onReward(true) at once. Else with one ready: logs
    // REWARDED/SHOW, stamps, shows; at the close logs COMPLETE or FAIL, calls onReward(earned) and
    // stamps again. Else onReward(false). An absent onReward is never called.
    static void ShowRewarded(std::function<void(bool)> onReward, std::string_view placement,
                             const LogKeyValues& parameters = {});
    // When the banner gates pass: "Show Banner" to the log and the manager shows it.
    static void ShowBanner();
    // Forwarded to the manager, when one exists.
    static void HideBanner();
    static void SetBannerPosition(AdsViewPosition position);

    // --- Start-up and the rest ---
    // The SDK start-up's advertisement step: resets the stamp, creates the manager over the current
    // mediation service and the persistent object "QuorviaAppOpen" with its app-open trigger.
    static void InitAds();
    // Free ads: onClosed, true. Gates pass, one ready and the placement not blocked: logs
    // INTERSTITIAL/SHOW, stamps, shows; at the close calls onClosed, logs COMPLETE and stamps again;
    // true. Otherwise onClosed and false. onClosed may be empty.
    static bool ShowInterstitial(std::function<void()> onClosed, std::string_view placement,
                                 const LogKeyValues& parameters = {});
    // Not removed, no version switch, past the start gate and spaced enough from the last
    // full-screen advertisement (a shortfall is logged).
    static bool IsInterstitialOKToShow();
    // A manager exists and has an interstitial loaded.
    static bool IsInterstitialReady();
    // Past the app-open start gate, no version switch and spaced from the last full-screen
    // advertisement: when one is loaded, logs OPEN_ADS/SHOW, stamps and shows it, and at the close
    // logs COMPLETE, calls actionComplete and stamps again. Held back, or with nothing loaded (a load
    // is started), only actionComplete runs, at once. actionComplete may be empty.
    static void ShowAppOpen(std::function<void()> actionComplete);
    // Not removed, no version switch, past the banner start gate.
    static bool IsBannerOKToShow();
    // Forwarded to the manager, when one exists.
    static void ReloadBanner();
    // False when free ads, the placement blocked or the gates fail; otherwise shown at the position
    // (when a manager exists) and true.
    static bool ShowMREC(std::string_view placement, AdsViewPosition position);
    // Not removed, past the rectangle start gate (no version switch).
    static bool IsMRECOKToShow();
    // Forwarded to the manager, when one exists.
    static void HideMREC();
    // The placement is in the remote block set, exactly; none is never blocked.
    static bool IsBlockAds(std::optional<std::string_view> placement);
    // Forwarded to the manager, when one exists.
    static void ShowMediationDebugger();
    // The remove-ads switch (nothing in the game sets it).
    static void SetRemoveAds(bool removeAds);
    static bool IsRemoveAds();

    // The manager; null before InitAds.
    static IAdsManager* AdsManager();
    // Replaces the manager (tests and tools); null removes it.
    static void SetAdsManager(std::unique_ptr<IAdsManager> manager);
    // Game seconds of the last show or close of a full-screen advertisement; 0 at start-up.
    static float LastTimeShowInter();
    static void SetLastTimeShowInter(float time);
    // Wall-clock seconds since the first launch.
    static float ElapsedSinceFirstOpen();
};

} // namespace Quorvia
