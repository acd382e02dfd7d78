/*
 * Tests the bridge that serves the game's ads port from the publisher SDK. Remote values are
 * checked by replacing the configuration in force, and requests by installing a recording manager
 * behind the SDK facade and comparing the calls that arrive there. The configuration and the
 * manager are set through static functions, so the bridge under test needs no reference to either.
 */
#include "app/common/AdsSdkBridge.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/common/GameSetup.h"
#include "game/ads/AdsSdk.h"
#include "publisher_sdk/ads/QuorviaAdsSdk.h"
#include "publisher_sdk/analytics/RemoteConfig.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

namespace {

// An ads manager that records what it is asked and has everything ready.
class RecordingAdsManager final : public Quorvia::IAdsManager {
public:
    // Holds a reference, so the recorder must outlive every call made to this manager.
    explicit RecordingAdsManager(CallRecorder& calls) : _calls(calls) {}

    void ShowInterstitial(std::function<void()>) override { _calls.Add("ShowInterstitial"); }
    bool IsInterstitialReady() override { return true; }
    // Grants the reward before returning, which lets a test check the result right after the call.
    void ShowRewarded(std::function<void(bool)> onRewarded) override {
        _calls.Add("ShowRewarded");
        onRewarded(true);
    }
    bool IsRewardedReady() override { return true; }
    void ShowAppOpen(std::function<void()>) override { _calls.Add("ShowAppOpen"); }
    void ShowBanner() override { _calls.Add("ShowBanner"); }
    void HideBanner() override { _calls.Add("HideBanner"); }
    void ReloadBanner() override {}
    // Records the position by name, so the log shows which SDK value the engine's position was
    // turned into.
    void SetBannerPosition(Quorvia::AdsViewPosition position) override {
        _calls.Add("SetBannerPosition " + Engine::EnumToString(position));
    }
    void ShowMREC(Quorvia::AdsViewPosition) override {}
    void HideMREC() override {}
    void ShowMediationDebugger() override {}
    bool IsAppOpenReady() override { return true; }

private:
    CallRecorder& _calls;
};

class AdsSdkBridgeTest : public WorldFixture {
protected:
    App::AdsSdkBridge _bridge;
    CallRecorder _calls;
};

// The null check first proves that PrepareWorld is what installs the service.
TEST_F(AdsSdkBridgeTest, ThePreparedWorldServesTheGamesPortWithTheBridge) {
    EXPECT_EQ(Game::AdsSdk::Service(), nullptr);
    App::PrepareWorld(GetWorld());
    EXPECT_NE(dynamic_cast<App::AdsSdkBridge*>(Game::AdsSdk::Service()), nullptr);
}

TEST_F(AdsSdkBridgeTest, RemoteValuesAreTheConfigurationInForce) {
    EXPECT_TRUE(_bridge.AdsBannerEnable());
    EXPECT_TRUE(_bridge.AdsBreakEnable());
    EXPECT_EQ(_bridge.AdsGameplayBreakRepeatDuration(), 45.0f);
    // The values are given as text, as a remote configuration holds them; 12.5 is exact in binary,
    // so the float can be compared for equality.
    Quorvia::RemoteConfig::SetCONFIG(
        Quorvia::RemoteConfig::FromValues({{"adsBannerEnable", "false"},
                                           {"adsBreakEnable", "false"},
                                           {"adsGameplayBreakRepeatDuration", "12.5"}}));
    EXPECT_FALSE(_bridge.AdsBannerEnable());
    EXPECT_FALSE(_bridge.AdsBreakEnable());
    EXPECT_EQ(_bridge.AdsGameplayBreakRepeatDuration(), 12.5f);
}

TEST_F(AdsSdkBridgeTest, RequestsGoToTheFacadeAndItsManager) {
    // Starts empty to tell a callback that was not called from one called with false.
    std::optional<bool> reward;
    EXPECT_FALSE(_bridge.IsRewardedReady());
    // With no manager installed yet, the callback is still called, with false, so a caller waiting
    // for an answer gets one.
    _bridge.ShowRewarded([&reward](bool earned) { reward = earned; }, "result_lose_revive");
    EXPECT_EQ(reward, false);

    Quorvia::QuorviaAdsSdk::SetAdsManager(std::make_unique<RecordingAdsManager>(_calls));
    // The clock is moved on before the bridge is asked whether an interstitial is due.
    GetWorld().GetTime().TimeSinceStart = 100.0;
    EXPECT_TRUE(_bridge.CheckNeedShowInterstitial());
    EXPECT_TRUE(_bridge.ShowInterstitial("gameplay_break"));
    EXPECT_TRUE(_bridge.IsRewardedReady());
    // Clears the earlier false, so the true below can come from the second request alone.
    reward.reset();
    _bridge.ShowRewarded([&reward](bool earned) { reward = earned; }, "result_lose_revive");
    EXPECT_EQ(reward, true);
    _bridge.ShowBanner();
    _bridge.SetBannerPosition(Engine::AdsViewPosition::TopCenter);
    _bridge.HideBanner();
    // The list is compared whole, so order counts and a repeated or extra recorded call would
    // fail. The readiness queries leave no entry.
    EXPECT_EQ(_calls.Calls(), (std::vector<std::string>{"ShowInterstitial", "ShowRewarded", "ShowBanner",
                                                        "SetBannerPosition TopCenter", "HideBanner"}));
}

} // namespace
