#pragma once
// The ad-mediation service of a desktop or headless build: a simulated network with fixed timings.
// The start completes InitializeSeconds after the call; a load succeeds LoadSeconds after it; a shown
// full-screen advertisement is displayed (and paid for) at the next frame and closes ShowSeconds
// later, a rewarded one granting its reward just before it closes; a view has content LoadSeconds
// after its creation and is paid for each time it becomes visible with content. A show with nothing
// ready, before the start, or while another full-screen advertisement is on screen fails at the next
// frame. Time is the world's unscaled time and nothing is drawn at random, so a run with a seed
// replays exactly. Callbacks run at the front-end step of a frame of the current world.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/IAdsService.h"

namespace Engine {

class World;

class LocalAdsService final : public IAdsService {
public:
    // Unscaled seconds from Initialize to Initialized.
    static constexpr double InitializeSeconds = 0.5;
    // Unscaled seconds from a load (or a view's creation) to Loaded.
    static constexpr double LoadSeconds = 1.0;
    // Unscaled seconds a shown full-screen advertisement stays on screen.
    static constexpr double ShowSeconds = 5.0;
    // The revenue of one simulated impression, US dollars.
    static constexpr double ImpressionRevenue = 0.001;
    // The network name the records carry.
    static constexpr const char* NetworkName = "Simulated";

    LocalAdsService() = default;
    // Stops hearing the world's frames.
    ~LocalAdsService() override;
    LocalAdsService(const LocalAdsService&) = delete;
    LocalAdsService& operator=(const LocalAdsService&) = delete;

    // As IAdsService documents them.
    AdsCallbacks& Callbacks() override { return _callbacks; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void LoadAd(AdsFormat format, const std::string& unitId) override;
    bool IsAdReady(AdsFormat format, const std::string& unitId) const override;
    void ShowAd(AdsFormat format, const std::string& unitId) override;
    void CreateView(AdsFormat format, const std::string& unitId, AdsViewPosition position) override;
    void SetViewBackgroundColor(const std::string& unitId, Color color) override;
    void ShowView(const std::string& unitId) override;
    void HideView(const std::string& unitId) override;
    void SetViewPosition(const std::string& unitId, AdsViewPosition position) override;
    void StartViewAutoRefresh(const std::string& unitId) override;
    void StopViewAutoRefresh(const std::string& unitId) override;
    // Writes every unit and its state to the engine log.
    void ShowMediationDebugger() override;

    // Whether the unit's view is created and visible.
    bool IsViewVisible(const std::string& unitId) const;
    // The unit's view position; none without a view.
    std::optional<AdsViewPosition> ViewPosition(const std::string& unitId) const;
    // True while a full-screen advertisement is on screen.
    bool IsShowingFullScreen() const { return _showing.has_value(); }
    // The format of the full-screen advertisement on screen; none while none is.
    std::optional<AdsFormat> ShowingFormat() const;
    // Unscaled seconds until the full-screen advertisement on screen closes; 0 while none is.
    double ShowingSecondsLeft() const;
    // A view as the player sees it: created, visible and with content.
    struct VisibleView {
        std::string UnitId;
        AdsFormat Format = AdsFormat::Banner;
        AdsViewPosition Position = AdsViewPosition::BottomCenter;
    };
    // The views that are visible and have content, by unit id.
    std::vector<VisibleView> VisibleViews() const;
    // Back to a service that was never started: nothing loaded, scheduled or subscribed.
    void Reset();

private:
    enum class AdState { Idle, Loading, Ready, Showing };
    struct FullScreenUnit {
        AdsFormat Format = AdsFormat::Interstitial;
        AdState State = AdState::Idle;
    };
    struct ViewUnit {
        AdsFormat Format = AdsFormat::Banner;
        AdsViewPosition Position = AdsViewPosition::BottomCenter;
        Color Background;
        bool Visible = true;
        bool HasContent = false;
        bool AutoRefresh = false;
    };
    struct Scheduled {
        double Due;
        std::uint64_t Sequence;
        std::function<void()> Action;
    };

    void Schedule(double delaySeconds, std::function<void()> action);
    void OnFrontEnd();
    double Now() const;
    AdsInfo InfoOf(AdsFormat format, const std::string& unitId) const;
    void FailDisplay(AdsFormat format, const std::string& unitId, std::string reason);
    void PayView(const std::string& unitId);

    AdsCallbacks _callbacks;
    bool _initialized = false;
    bool _initializing = false;
    std::map<std::pair<AdsFormat, std::string>, FullScreenUnit> _fullScreen;
    std::map<std::string, ViewUnit> _views;
    std::optional<std::pair<AdsFormat, std::string>> _showing;
    double _showingCloses = 0.0;
    std::vector<Scheduled> _scheduled;
    std::uint64_t _nextSequence = 0;
    World* _world = nullptr;
    std::uint64_t _hookId = 0;
};

} // namespace Engine
