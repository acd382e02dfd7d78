/*
 * Stands in for a network under a test's control: requests are appended to _calls as text lines,
 * and their outcome is left to the test. State changes through CompleteInitialize, SetReady and
 * CompleteLoad, apart from ShowAd, which uses up readiness. The queries IsAdReady and
 * IsInitialized answer from that state and leave no line.
 */
#include "engine/ads/ScriptedAdsService.h"

#include <algorithm>

#include "engine/text/Format.h"

namespace Engine {

// IsInitialized stays false until the test calls CompleteInitialize.
void ScriptedAdsService::Initialize() {
    Record("Initialize");
}

void ScriptedAdsService::LoadAd(AdsFormat format, const std::string& unitId) {
    Record("LoadAd " + EnumToString(format) + " " + unitId);
}

bool ScriptedAdsService::IsAdReady(AdsFormat format, const std::string& unitId) const {
    return _ready.contains({format, unitId});
}

// The line is recorded whether or not the unit was ready; erasing an absent entry does nothing.
void ScriptedAdsService::ShowAd(AdsFormat format, const std::string& unitId) {
    Record("ShowAd " + EnumToString(format) + " " + unitId);
    _ready.erase({format, unitId});
}

void ScriptedAdsService::CreateView(AdsFormat format, const std::string& unitId, AdsViewPosition position) {
    Record("CreateView " + EnumToString(format) + " " + unitId + " " + EnumToString(position));
}

void ScriptedAdsService::SetViewBackgroundColor(const std::string& unitId, Color color) {
    Record(Format("SetViewBackgroundColor {0} {1},{2},{3},{4}", unitId, color.R, color.G, color.B, color.A));
}

void ScriptedAdsService::ShowView(const std::string& unitId) {
    Record("ShowView " + unitId);
}

void ScriptedAdsService::HideView(const std::string& unitId) {
    Record("HideView " + unitId);
}

void ScriptedAdsService::SetViewPosition(const std::string& unitId, AdsViewPosition position) {
    Record("SetViewPosition " + unitId + " " + EnumToString(position));
}

void ScriptedAdsService::StartViewAutoRefresh(const std::string& unitId) {
    Record("StartViewAutoRefresh " + unitId);
}

void ScriptedAdsService::StopViewAutoRefresh(const std::string& unitId) {
    Record("StopViewAutoRefresh " + unitId);
}

void ScriptedAdsService::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
}

// Compares whole lines, so "LoadAd Interstitial" does not count "LoadAd Interstitial inter-1".
int ScriptedAdsService::CountOf(const std::string& call) const {
    return static_cast<int>(std::count(_calls.begin(), _calls.end(), call));
}

void ScriptedAdsService::CompleteInitialize() {
    // Set before the callback, so a handler that asks IsInitialized gets true.
    _initialized = true;
    _callbacks.Initialized.Raise();
}

void ScriptedAdsService::SetReady(AdsFormat format, const std::string& unitId, bool ready) {
    if (ready) {
        _ready.insert({format, unitId});
    } else {
        _ready.erase({format, unitId});
    }
}

void ScriptedAdsService::CompleteLoad(AdsFormat format, const std::string& unitId) {
    // Ready before Loaded is raised, so a handler can show the advertisement straight away. No
    // earlier LoadAd is needed.
    SetReady(format, unitId, true);
    _callbacks.Of(format).Loaded.Raise(unitId, InfoOf(format, unitId));
}

AdsInfo ScriptedAdsService::InfoOf(AdsFormat format, const std::string& unitId) {
    return AdsInfo{unitId, EnumToString(format), "TestNetwork", "", 0.0};
}

} // namespace Engine
