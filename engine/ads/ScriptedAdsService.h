#pragma once
// An ad-mediation service for tests: it records every call and raises nothing by itself. A test
// decides what is ready (SetReady, or a load completed with CompleteLoad) and raises the callbacks
// it wants through Callbacks(), in any order, which is how it scripts a network.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ads/IAdsService.h"

namespace Engine {

class ScriptedAdsService final : public IAdsService {
public:
    // As IAdsService documents them; each call is recorded (see Calls).
    AdsCallbacks& Callbacks() override { return _callbacks; }
    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    void LoadAd(AdsFormat format, const std::string& unitId) override;
    bool IsAdReady(AdsFormat format, const std::string& unitId) const override;
    // Recorded; the advertisement is no longer ready.
    void ShowAd(AdsFormat format, const std::string& unitId) override;
    void CreateView(AdsFormat format, const std::string& unitId, AdsViewPosition position) override;
    void SetViewBackgroundColor(const std::string& unitId, Color color) override;
    void ShowView(const std::string& unitId) override;
    void HideView(const std::string& unitId) override;
    void SetViewPosition(const std::string& unitId, AdsViewPosition position) override;
    void StartViewAutoRefresh(const std::string& unitId) override;
    void StopViewAutoRefresh(const std::string& unitId) override;
    void ShowMediationDebugger() override;

    // The calls so far, one line each: "Initialize", "LoadAd Interstitial inter-1",
    // "ShowAd Rewarded rew-1", "CreateView Banner ban-1 BottomRight",
    // "SetViewBackgroundColor ban-1 0,0,0,0", "ShowView ban-1", "SetViewPosition ban-1 TopLeft",
    // "StartViewAutoRefresh mrec-1", "ShowMediationDebugger", ...
    const std::vector<std::string>& Calls() const { return _calls; }
    // Forgets the calls recorded so far.
    void ClearCalls() { _calls.clear(); }
    // How many recorded calls are exactly this line.
    int CountOf(const std::string& call) const;

    // Marks the start complete and raises Initialized.
    void CompleteInitialize();
    // Makes the unit ready or not.
    void SetReady(AdsFormat format, const std::string& unitId, bool ready);
    // Makes the unit ready and raises its Loaded.
    void CompleteLoad(AdsFormat format, const std::string& unitId);
    // The record the callbacks of a unit carry in tests.
    static AdsInfo InfoOf(AdsFormat format, const std::string& unitId);

private:
    void Record(std::string call) { _calls.push_back(std::move(call)); }

    AdsCallbacks _callbacks;
    bool _initialized = false;
    std::set<std::pair<AdsFormat, std::string>> _ready;
    std::vector<std::string> _calls;
};

} // namespace Engine
