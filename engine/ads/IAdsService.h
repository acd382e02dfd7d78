#pragma once
// The ad-mediation service of the platform: one start, then full-screen advertisements loaded and
// shown per unit id, and banner-like views created once per unit and shown, hidden and moved. What
// happens is reported through Callbacks(), on the main thread and never inside the call that caused
// it. Main thread only.
#include <string>

#include "engine/ads/AdsCallbacks.h"
#include "engine/ads/AdsViewPosition.h"
#include "engine/math/Color.h"

namespace Engine {

class IAdsService {
public:
    virtual ~IAdsService() = default;

    // The callbacks every implementation raises.
    virtual AdsCallbacks& Callbacks() = 0;

    // Starts the service; Callbacks().Initialized follows once. A second start changes nothing.
    virtual void Initialize() = 0;
    // True once the start has completed.
    virtual bool IsInitialized() const = 0;

    // Full-screen formats (interstitial, rewarded, app-open). Loads one advertisement for the unit;
    // Loaded or LoadFailed follows. A load while one is loading or ready changes nothing.
    virtual void LoadAd(AdsFormat format, const std::string& unitId) = 0;
    // True while an advertisement of the unit is loaded and not yet shown.
    virtual bool IsAdReady(AdsFormat format, const std::string& unitId) const = 0;
    // Shows the loaded advertisement: Displayed and RevenuePaid, then (rewarded: RewardReceived and)
    // Hidden when it closes; DisplayFailed instead when nothing is ready or another one is on screen.
    virtual void ShowAd(AdsFormat format, const std::string& unitId) = 0;

    // View formats (banner, rectangle). Creates the unit's view at the position, visible, and loads
    // it; Loaded follows. A second creation of the unit only moves it.
    virtual void CreateView(AdsFormat format, const std::string& unitId, AdsViewPosition position) = 0;
    // The colour behind the view's content.
    virtual void SetViewBackgroundColor(const std::string& unitId, Color color) = 0;
    // Shows or hides the unit's view; nothing for a unit without a view.
    virtual void ShowView(const std::string& unitId) = 0;
    virtual void HideView(const std::string& unitId) = 0;
    // Moves the unit's view.
    virtual void SetViewPosition(const std::string& unitId, AdsViewPosition position) = 0;
    // Starts or stops the periodic reload of the view's content.
    virtual void StartViewAutoRefresh(const std::string& unitId) = 0;
    virtual void StopViewAutoRefresh(const std::string& unitId) = 0;

    // Opens the service's own view of its networks and units.
    virtual void ShowMediationDebugger() = 0;
};

} // namespace Engine
