/*
 * Checks the static advertisement interface that a game calls: which requests reach the mediation
 * service, what the caller is told, and what is logged. A request passes through switches, time
 * gates and readiness; a refused one answers its action at once, while a shown one answers when
 * the service reports the close or a failure. The full-screen formats share one last-show stamp in
 * game time, whereas the start gates count wall-clock seconds since the first launch. Tests
 * therefore set both clocks after StartAds and before the request they examine.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "publisher_sdk/ads/QuorviaAppOpenManager.h"
#include "tests/publisher_sdk/ads/AdsFixture.h"

namespace {

using Engine::AdsFormat;
using Quorvia::QuorviaAdsSdk;
using Quorvia::RemoteConfig;

using QuorviaAdsSdkTest = AdsFixture;

struct GateCase {
    double SinceFirstOpen;
    float GameTime;
    float LastShow;
    bool Passes;
};

TEST_F(QuorviaAdsSdkTest, InterstitialGatesFollowTheStartGateAndTheStagedSpacing) {
    StartAds();
    // Default timing: stages start at 60 s and 300 s with spacings 30 s and 22 s; 60 s before them.
    const GateCase cases[] = {
        {59.0, 500.0f, 0.0f, false},  // before the start gate
        {60.0, 60.0f, 0.0f, true},    // at the gate, 60 s spacing from the start-up stamp
        {60.0, 59.5f, 0.0f, false},   // at the gate, spacing not reached
        {61.0, 100.0f, 75.0f, false}, // first stage: 25 s < 30 s
        {61.0, 100.0f, 70.0f, true},  // first stage: 30 s
        {301.0, 100.0f, 78.0f, true}, // second stage: 22 s
        {301.0, 100.0f, 79.0f, false},
    };
    for (const GateCase& gate : cases) {
        SetClocks(gate.GameTime, gate.SinceFirstOpen);
        // Overwriting the stamp makes each row independent of the one before it.
        QuorviaAdsSdk::SetLastTimeShowInter(gate.LastShow);
        EXPECT_EQ(QuorviaAdsSdk::IsInterstitialOKToShow(), gate.Passes)
            << gate.SinceFirstOpen << " s since the first launch, game time " << gate.GameTime << ", last "
            << gate.LastShow;
    }
    // This text comes from the last row: 100 - 79 = 21 s, one short of the second stage's 22 s.
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Log,
                      "Interstitial not show: Time diff to last interstitial show time is not enough 21s"));

    // A start list longer than the spacing list uses the last spacing from there on.
    RemoteConfig::SetCONFIG(Remote(
        {{"adsConfigStr",
          R"({"listTimeStartToShowInterstitial": [10, 20, 30], "listTimeBetweenShowInterstitial": [40]})"}}));
    // At 31 s all three start times have passed, but the third stage has no spacing of its own and
    // falls back to 40 s. A stamp of 61 leaves 39 s and fails; a stamp of 60 leaves exactly 40 s
    // and passes, so the limit itself is enough.
    SetClocks(100.0f, 31.0);
    QuorviaAdsSdk::SetLastTimeShowInter(61.0f);
    EXPECT_FALSE(QuorviaAdsSdk::IsInterstitialOKToShow());
    QuorviaAdsSdk::SetLastTimeShowInter(60.0f);
    EXPECT_TRUE(QuorviaAdsSdk::IsInterstitialOKToShow());

    // The version switch closes the gates (the app's version code is 7).
    RemoteConfig::SetCONFIG(Remote({{"upAppVersion", "7"}}));
    EXPECT_FALSE(QuorviaAdsSdk::IsInterstitialOKToShow());
}

TEST_F(QuorviaAdsSdkTest, InterstitialIsLoggedAndStampedAtShowAndClose) {
    StartAds();
    _ads.SetReady(AdsFormat::Interstitial, "inter", true);
    SetClocks(100.0f, 100.0);
    int closed = 0;

    EXPECT_TRUE(QuorviaAdsSdk::CheckNeedShowInterstitial());
    EXPECT_TRUE(QuorviaAdsSdk::ShowInterstitial([&closed] { ++closed; }, "home", {}));
    // The stamp is set at the show and again at the close, so the next spacing counts from the
    // moment the player is back in the game: 105 here, not 100. The action waits for the Hidden
    // callback.
    EXPECT_EQ(QuorviaAdsSdk::LastTimeShowInter(), 100.0f);
    EXPECT_EQ(_ads.CountOf("ShowAd Interstitial inter"), 1);
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Log, "Show Interstitial"));
    EXPECT_EQ(closed, 0);

    SetClocks(105.0f, 105.0);
    _ads.ClearCalls();
    Close(AdsFormat::Interstitial, "inter");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(QuorviaAdsSdk::LastTimeShowInter(), 105.0f);
    EXPECT_EQ(AdsLines(), (std::vector<std::string>{"INTERSTITIAL SHOW home", "INTERSTITIAL COMPLETE home"}));
    // The closed advertisement is replaced at once; a repeated close calls nothing twice.
    EXPECT_EQ(_ads.Calls(), (std::vector<std::string>{"LoadAd Interstitial inter"}));
    Close(AdsFormat::Interstitial, "inter");
    EXPECT_EQ(closed, 1);
}

struct SwitchCase {
    const char* Name;
    const char* ConfigFields;
    bool Ready;
    const char* Placement;
    bool InterstitialResult;
    // Empty means that the action has not been called yet because the advertisement is still on
    // screen, which differs from an answer of false.
    std::optional<bool> Reward;
    bool Shown;
};

TEST_F(QuorviaAdsSdkTest, FreeAdsBlockedPlacementsAndReadinessDecideTheRequests) {
    const SwitchCase cases[] = {
        {"free ads", R"("_freeAds": true)", true, "home", true, true, false},
        {"blocked placement", "", true, "test1", false, true, false},
        {"nothing ready", "", false, "home", false, false, false},
        {"ready", "", true, "home", true, std::nullopt, true},
    };
    for (const SwitchCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Restart();
        Quorvia::RegisterSdkTypes();
        // The comma is added only when there are extra fields, since a trailing one would make the
        // JSON invalid. The asset has to be written before StartAds for the row's switch to apply.
        WriteConfig(std::string(s_units) + (test.ConfigFields[0] != '\0' ? ", " : "") + test.ConfigFields);
        StartAds();
        RemoteConfig::SetCONFIG(Remote({{"blockAdsStr", "test1,test2"}}));
        _ads.SetReady(AdsFormat::Interstitial, "inter", test.Ready);
        _ads.SetReady(AdsFormat::Rewarded, "rewarded", test.Ready);
        SetClocks(100.0f, 100.0);

        int closed = 0;
        // The result does not simply mean that something was shown. Free ads return true with
        // nothing on screen, and a blocked placement returns false for the interstitial yet grants
        // the reward. Only a missing advertisement refuses both.
        EXPECT_EQ(QuorviaAdsSdk::ShowInterstitial([&closed] { ++closed; }, test.Placement, {}),
                  test.InterstitialResult);
        EXPECT_EQ(closed, test.Shown ? 0 : 1);
        std::optional<bool> reward;
        QuorviaAdsSdk::ShowRewarded([&reward](bool earned) { reward = earned; }, test.Placement);
        EXPECT_EQ(reward, test.Reward);
        // The service object outlives Restart and its calls are not cleared between rows, so the
        // row that shows something stands last. The count is also taken before the extra request
        // with a null action.
        EXPECT_EQ(_ads.CountOf("ShowAd Interstitial inter") + _ads.CountOf("ShowAd Rewarded rewarded"),
                  test.Shown ? 2 : 0);
        // A null action is never called, on any path.
        QuorviaAdsSdk::ShowRewarded(nullptr, test.Placement);
    }
}

TEST_F(QuorviaAdsSdkTest, CheckNeedShowInterstitialIgnoresTheBlockSetButNotFreeAds) {
    StartAds();
    RemoteConfig::SetCONFIG(Remote({{"blockAdsStr", "home"}}));
    SetClocks(100.0f, 100.0);
    // The clocks already pass the time gates, so this refusal comes from readiness alone. The
    // check takes no placement and so cannot consult the block set; the same moment gives true
    // here and false from ShowInterstitial with the blocked \"home\".
    EXPECT_FALSE(QuorviaAdsSdk::CheckNeedShowInterstitial());
    _ads.SetReady(AdsFormat::Interstitial, "inter", true);
    EXPECT_TRUE(QuorviaAdsSdk::CheckNeedShowInterstitial());
    EXPECT_FALSE(QuorviaAdsSdk::ShowInterstitial("home"));
    QuorviaAdsSdk::SetRemoveAds(true);
    EXPECT_FALSE(QuorviaAdsSdk::CheckNeedShowInterstitial());
}

// StartAds is left out on purpose, so there is no manager to forward to. Callers still get their
// answers, so a game waiting for the action is not stuck.
TEST_F(QuorviaAdsSdkTest, WithoutAManagerRequestsAnswerAsNothingReady) {
    SetClocks(100.0f, 100.0);
    int closed = 0;
    std::optional<bool> reward;
    EXPECT_FALSE(QuorviaAdsSdk::ShowInterstitial([&closed] { ++closed; }, "home", {}));
    QuorviaAdsSdk::ShowRewarded([&reward](bool earned) { reward = earned; }, "home");
    QuorviaAdsSdk::ShowAppOpen([&closed] { ++closed; });
    QuorviaAdsSdk::ShowBanner();
    QuorviaAdsSdk::HideMREC();
    EXPECT_EQ(closed, 2);
    // An empty optional does not equal false, so this also fails if the action was never called.
    EXPECT_EQ(reward, false);
    EXPECT_FALSE(QuorviaAdsSdk::IsRewardedReady());
    EXPECT_EQ(QuorviaAdsSdk::LastTimeShowInter(), 0.0f);
}

struct RewardCase {
    const char* Name;
    bool RewardFirst;
    bool DisplayFails;
    bool Earned;
    const char* State;
};

TEST_F(QuorviaAdsSdkTest, RewardedAnswersOnceWithWhetherTheRewardCameBeforeTheClose) {
    const RewardCase cases[] = {
        {"reward then close", true, false, true, "COMPLETE"},
        {"closed early", false, false, false, "FAIL"},
        {"display failed", false, true, false, "FAIL"},
    };
    for (const RewardCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Restart();
        Quorvia::RegisterSdkTypes();
        WriteConfig(s_units);
        StartAds();
        _ads.SetReady(AdsFormat::Rewarded, "rewarded", true);
        SetClocks(100.0f, 100.0);
        // A list rather than a single value, so that a second answer would be noticed.
        std::vector<bool> answers;
        QuorviaAdsSdk::ShowRewarded([&answers](bool earned) { answers.push_back(earned); }, "revive");
        EXPECT_EQ(QuorviaAdsSdk::LastTimeShowInter(), 100.0f);

        SetClocks(110.0f, 110.0);
        _ads.ClearCalls();
        Engine::AdsFormatCallbacks& callbacks = _ads.Callbacks().Of(AdsFormat::Rewarded);
        const Engine::AdsInfo info = Engine::ScriptedAdsService::InfoOf(AdsFormat::Rewarded, "rewarded");
        if (test.RewardFirst) {
            callbacks.RewardReceived.Raise("rewarded", Engine::AdsReward{"coins", 1}, info);
        }
        if (test.DisplayFails) {
            callbacks.DisplayFailed.Raise("rewarded", Engine::AdsError{1, "failed"}, info);
        } else {
            Close(AdsFormat::Rewarded, "rewarded");
        }
        // A second close in the first two rows, and a close following the failure in the third.
        // The first ending has already settled the request, so this one must add neither an answer
        // nor a log line.
        Close(AdsFormat::Rewarded, "rewarded");

        EXPECT_EQ(answers, std::vector<bool>{test.Earned});
        EXPECT_EQ(AdsLines(), (std::vector<std::string>{"REWARDED SHOW revive",
                                                        std::string("REWARDED ") + test.State + " revive"}));
        EXPECT_EQ(QuorviaAdsSdk::LastTimeShowInter(), 110.0f);
        EXPECT_GE(_ads.CountOf("LoadAd Rewarded rewarded"), 1);
    }
}

struct AppOpenCase {
    float LastShow;
    float GameTime;
    bool Shown;
};

// The spacing applies only if the stamp is strictly above 15 s. With a stamp of 10 the gap is just
// 2 s and the advertisement still shows, and a stamp of exactly 15 with a 5 s gap shows too.
TEST_F(QuorviaAdsSdkTest, AppOpenKeepsItsSpacingOnlyAfterAStampAbove15Seconds) {
    const AppOpenCase cases[] = {
        {90.0f, 100.0f, false}, // closed 10 s ago
        {70.0f, 100.0f, true},  // 30 s ago
        {10.0f, 12.0f, true},   // the stamp is not above 15 s
        {15.0f, 20.0f, true},
    };
    StartAds();
    for (const AppOpenCase& test : cases) {
        SCOPED_TRACE(test.LastShow);
        _ads.ClearCalls();
        _ads.SetReady(AdsFormat::AppOpen, "appopen", true);
        SetClocks(test.GameTime, 100.0);
        QuorviaAdsSdk::SetLastTimeShowInter(test.LastShow);
        int completed = 0;
        QuorviaAdsSdk::ShowAppOpen([&completed] { ++completed; });
        EXPECT_EQ(_ads.CountOf("ShowAd AppOpen appopen"), test.Shown ? 1 : 0);
        // A refused request leaves the stamp alone, so repeated attempts cannot push the next
        // advertisement further away.
        EXPECT_EQ(QuorviaAdsSdk::LastTimeShowInter(), test.Shown ? test.GameTime : test.LastShow);
        EXPECT_EQ(completed, test.Shown ? 0 : 1);
        if (test.Shown) {
            SetClocks(test.GameTime + 5.0f, 105.0);
            Close(AdsFormat::AppOpen, "appopen");
            EXPECT_EQ(completed, 1);
            EXPECT_EQ(QuorviaAdsSdk::LastTimeShowInter(), test.GameTime + 5.0f);
        }
    }
    EXPECT_TRUE(
        _log.Contains(Engine::LogLevel::Log,
                      "AppOpen not show: Time diff to last interstitial show time is not enough 10s"));
}

TEST_F(QuorviaAdsSdkTest, AppOpenWithNothingLoadedStartsALoadAndAnnouncesNothing) {
    StartAds();
    SetClocks(100.0f, 100.0);
    _ads.ClearCalls();
    int completed = 0;
    QuorviaAdsSdk::ShowAppOpen([&completed] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(_ads.Calls(), (std::vector<std::string>{"LoadAd AppOpen appopen"}));
    // No stamp and no log line, because nothing reached the screen. The stamp of 0 also means that
    // the second request below is not held back by the spacing.
    EXPECT_EQ(QuorviaAdsSdk::LastTimeShowInter(), 0.0f);
    EXPECT_TRUE(AdsLines().empty());

    // Shown when loaded, with its lines.
    _ads.SetReady(AdsFormat::AppOpen, "appopen", true);
    QuorviaAdsSdk::ShowAppOpen(nullptr);
    SetClocks(105.0f, 105.0);
    Close(AdsFormat::AppOpen, "appopen");
    EXPECT_EQ(AdsLines(), (std::vector<std::string>{"OPEN_ADS SHOW AppOpen", "OPEN_ADS COMPLETE AppOpen"}));
}

TEST_F(QuorviaAdsSdkTest, VersionSwitchStopsInterstitialBannerAndAppOpenButNotRewardedOrRectangle) {
    StartAds();
    RemoteConfig::SetCONFIG(Remote({{"upAppVersion", "7"}}));
    SetClocks(100.0f, 100.0);
    // All three full-screen formats are ready and 100 s is past the start gate, so the missing
    // calls in the list can only come from the version switch.
    _ads.SetReady(AdsFormat::Interstitial, "inter", true);
    _ads.SetReady(AdsFormat::Rewarded, "rewarded", true);
    _ads.SetReady(AdsFormat::AppOpen, "appopen", true);
    _ads.ClearCalls();
    EXPECT_FALSE(QuorviaAdsSdk::ShowInterstitial("home"));
    QuorviaAdsSdk::ShowAppOpen(nullptr);
    QuorviaAdsSdk::ShowBanner();
    QuorviaAdsSdk::ShowRewarded(nullptr, "revive");
    EXPECT_TRUE(QuorviaAdsSdk::ShowMREC("home", Quorvia::AdsViewPosition::Centered));
    EXPECT_EQ(_ads.Calls(),
              (std::vector<std::string>{"ShowAd Rewarded rewarded", "SetViewPosition mrec Centered",
                                        "ShowView mrec", "StartViewAutoRefresh mrec"}));
}

TEST_F(QuorviaAdsSdkTest, BannerAndRectangleGatesAndForwarding) {
    StartAds();
    RemoteConfig::SetCONFIG(
        Remote({{"adsConfigStr", R"({"timeStartToShowBanner": 50, "timeStartToShowMREC": 50})"},
                {"blockAdsStr", "blocked"}}));
    _ads.ClearCalls();
    // Game time stays at 10 s in both halves while the wall clock goes from 49 to 50, which shows
    // that these gates follow the wall clock and open at exactly 50 s.
    SetClocks(10.0f, 49.0);
    QuorviaAdsSdk::ShowBanner();
    EXPECT_FALSE(QuorviaAdsSdk::ShowMREC("home", Quorvia::AdsViewPosition::TopLeft));
    EXPECT_TRUE(_ads.Calls().empty());

    SetClocks(10.0f, 50.0);
    QuorviaAdsSdk::ShowBanner();
    QuorviaAdsSdk::SetBannerPosition(Quorvia::AdsViewPosition::TopLeft);
    QuorviaAdsSdk::HideBanner();
    EXPECT_FALSE(QuorviaAdsSdk::ShowMREC("blocked", Quorvia::AdsViewPosition::TopLeft));
    QuorviaAdsSdk::HideMREC();
    // The blocked rectangle request leaves no trace between the two hides. Hiding the rectangle
    // also stops its automatic refresh, the counterpart of the start made when it is shown.
    EXPECT_EQ(_ads.Calls(),
              (std::vector<std::string>{"ShowView banner", "SetViewPosition banner TopLeft",
                                        "HideView banner", "HideView mrec", "StopViewAutoRefresh mrec"}));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Log, "Show Banner"));
}

TEST_F(QuorviaAdsSdkTest, StartUpCreatesTheManagerAndThePersistentAppOpenTrigger) {
    StartAds();
    ASSERT_NE(QuorviaAdsSdk::AdsManager(), nullptr);
    Quorvia::QuorviaAppOpenManager* trigger = Quorvia::QuorviaAppOpenManager::INSTANCE();
    // Stops the test here on null, as the trigger is dereferenced next.
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->GetSceneObject().GetName(), "QuorviaAppOpen");
    EXPECT_TRUE(trigger->GetSceneObject().IsPersistent());
    EXPECT_EQ(_ads.Calls().front(), "Initialize");
}

TEST_F(QuorviaAdsSdkTest, FirstLoadedAppOpenShowsOnceAndOnlyEarly) {
    StartAds();
    SetClocks(5.0f, 5.0);
    // The decision is made inside the Loaded callback, so the clocks must be set before
    // CompleteLoad. At 5 s the first load is shown and uses up the chance; the later load only
    // keeps an advertisement ready.
    _ads.ClearCalls();
    _ads.CompleteLoad(AdsFormat::AppOpen, "appopen");
    EXPECT_EQ(_ads.Calls(), (std::vector<std::string>{"ShowAd AppOpen appopen"}));
    EXPECT_FALSE(Quorvia::QuorviaAppOpenManager::NeedShowAppOpenFirst());
    _ads.CompleteLoad(AdsFormat::AppOpen, "appopen");
    EXPECT_EQ(_ads.CountOf("ShowAd AppOpen appopen"), 1);

    // In a new process whose first load comes at 8 s, nothing is shown, and the chance is gone.
    Restart();
    Quorvia::RegisterSdkTypes();
    WriteConfig(s_units);
    StartAds();
    SetClocks(8.0f, 8.0);
    _ads.ClearCalls();
    _ads.CompleteLoad(AdsFormat::AppOpen, "appopen");
    EXPECT_TRUE(_ads.Calls().empty());
    EXPECT_FALSE(Quorvia::QuorviaAppOpenManager::NeedShowAppOpenFirst());
}

TEST_F(QuorviaAdsSdkTest, ReturnToTheForegroundAsksForAnAppOpen) {
    StartAds();
    _ads.SetReady(AdsFormat::AppOpen, "appopen", true);
    SetClocks(100.0f, 100.0);
    _ads.ClearCalls();
    // Going to the background must ask for nothing; only the return does. The last-show stamp is
    // still at its start value, so no spacing stands in the way.
    GetWorld().RaisePause(true);
    EXPECT_TRUE(_ads.Calls().empty());
    GetWorld().RaisePause(false);
    EXPECT_EQ(_ads.Calls(), (std::vector<std::string>{"ShowAd AppOpen appopen"}));
}

} // namespace
