/*
 * Runs the break cycle and single break requests on stepped time, and reads the outcome from the
 * facade's journal, the view stack and the time scale. The cycle counts game time, while the break
 * it starts lasts in real time because game time stands still meanwhile. A completed break asks
 * the facade whether an interstitial is due once at the request and once more after its screen
 * closes, so the number of "due?" entries tells how far a request got.
 */
#include "game/ads/AdsGameplay.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "framework/view/ViewHelper.h"
#include "game/ads/AdsDataBlock.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/AdsSos.h"
#include "game/common/GameTimeScale.h"
#include "tests/game/ads/AdsFixture.h"

using namespace Game;
using Calls = std::vector<std::string>;

namespace {

// Compared with the object names that Stack returns; it equals the last part of the template path.
constexpr const char* s_breakView = "InterstitialBreak";

class AdsGameplayTest : public AdsFixture {
protected:
    // One step lets the new component start before the journal is cleared, so the tests count only
    // later calls.
    void StartCycle() {
        GetWorld().CreateObject("Ads").AddComponent<AdsGameplay>();
        Step();
        _sdk.Clear();
    }
    static float Scale() { return Engine::Time::TimeScale(); }
};

TEST_F(AdsGameplayTest, TheShippedBreakIsATwoSecondViewScreen) {
    EXPECT_EQ(AdsSos::InterstitialBreakDuration(), 2.0f);
    EXPECT_EQ(AdsSos::InterstitialBreakView().GetPath(), "templates/ads/InterstitialBreak");
    AdsHelper::ShowInterstitialBreak(AdsPlacement::Gameplay_Break);
    Step(10);
    EXPECT_EQ(Stack(), (Calls{s_breakView}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error) + _log.Count(Engine::LogLevel::Warning), 0u)
        << "the catalogue and the screen load without a content error";
}

TEST_F(AdsGameplayTest, ABreakEveryRepeatOfGameTimeStopsTheGameForTheBreakLengthOfRealTime) {
    StartCycle();
    // Ends half a second short of the default 45 second repeat; the large delta only keeps the
    // number of steps low.
    StepSeconds(44.5f, 0.25f);
    EXPECT_TRUE(_sdk.Calls().empty());
    StepSeconds(0.5f);
    EXPECT_EQ(_sdk.Calls(), (Calls{"due?", "due?"})) << "the cycle's test, then the break's own";
    EXPECT_EQ(Scale(), 0.0f);

    // Still inside the two second break; the next 0.7 seconds bring the total to 2.1 and so past
    // its end.
    StepSeconds(1.4f);
    EXPECT_EQ(Stack(), (Calls{s_breakView})) << "the break screen is open";
    EXPECT_EQ(Scale(), 0.0f);
    StepSeconds(0.7f);
    EXPECT_EQ(Scale(), 1.0f) << "game time runs again two real seconds after the request";
    // The screen's own wait ends later than the pause, so the third question and the interstitial
    // come only in this stretch.
    StepSeconds(0.5f);
    EXPECT_EQ(_sdk.Calls(), (Calls{"due?", "due?", "due?", "interstitial gameplay_break"}))
        << "after its own wait the screen closes and the interstitial is tested again";
    EXPECT_TRUE(Stack().empty());

    _sdk.Clear();
    StepSeconds(44.0f, 0.25f);
    EXPECT_TRUE(_sdk.Calls().empty());
    StepSeconds(1.0f, 0.25f);
    EXPECT_FALSE(_sdk.Calls().empty()) << "the next break 45 s of game time after the resume";
}

TEST_F(AdsGameplayTest, AnInterstitialNotDueReArmsWithoutPausing) {
    _sdk.InterstitialDue = false;
    _sdk.BreakRepeat = 10.0f;
    StartCycle();
    // With a repeat of 10 seconds the questions fall at about 10, 20 and 30. There is one per
    // repeat, since a negative answer ends the attempt before a break is requested.
    StepSeconds(35.0f, 0.25f);
    EXPECT_EQ(_sdk.Calls(), (Calls{"due?", "due?", "due?"}));
    EXPECT_EQ(Scale(), 1.0f);

    // With the saved switch off the facade is not even asked.
    _sdk.Clear();
    AdsDataBlock::InterstitialEnabled()->SetValue(false);
    _sdk.InterstitialDue = true;
    StepSeconds(30.0f, 0.25f);
    EXPECT_TRUE(_sdk.Calls().empty());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(AdsGameplayTest, APausedGameNeverReachesItsNextBreak) {
    StartCycle();
    GameTimeScale::Pause();
    // More than two repeats of real time, yet no game time passes, so the cycle must not ask.
    StepSeconds(120.0f, 0.25f);
    EXPECT_TRUE(_sdk.Calls().empty());
    GameTimeScale::Resume();
    StepSeconds(45.25f, 0.25f);
    EXPECT_FALSE(_sdk.Calls().empty());
}

TEST_F(AdsGameplayTest, WithoutTheRemoteBreakTheInterstitialIsAskedAtOnceWithoutAScreen) {
    _sdk.BreakRemote = false;
    AdsHelper::ShowInterstitialBreak(AdsPlacement::Gameplay_Break);
    // The first question belongs to the break request, the second to showing the interstitial. The
    // journal is read before a single step, which proves that nothing was waited for.
    EXPECT_EQ(_sdk.Calls(), (Calls{"due?", "due?", "interstitial gameplay_break"}));
    Step(5);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(AdsGameplayTest, ANewerBreakClosesTheScreenOfTheOneItCancels) {
    AdsHelper::ShowInterstitialBreak(AdsPlacement::Gameplay_Break);
    Step(10);
    ASSERT_EQ(Stack(), (Calls{s_breakView}));
    // Leaves the first break about half way through its two seconds, so the next request cancels
    // it while its screen is open.
    StepSeconds(0.5f);
    AdsHelper::ShowInterstitialBreak(AdsPlacement::Result_Win_Next);
    StepSeconds(1.0f);
    EXPECT_EQ(Stack(), (Calls{s_breakView})) << "one screen: the cancelled one closed its own";
    // Three seconds after the second request, enough for its screen to open, wait and close. Of
    // the three questions, two come from the requests and one from the newer break's interstitial.
    StepSeconds(2.0f);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(_sdk.Calls(), (Calls{"due?", "due?", "due?", "interstitial result_win_next"}))
        << "only the newer break asks for its interstitial";
}

TEST_F(AdsGameplayTest, ARefusedScreenWaitsItsLengthAndEndsWithoutTheInterstitial) {
    // Another view is loading, so the container refuses the break's screen.
    VxFramework::ViewHelper::PushAsync(AdsSos::InterstitialBreakView()).Forget();
    AdsHelper::ShowInterstitialBreak(AdsPlacement::Gameplay_Break);
    StepSeconds(3.0f);
    // The single question is the request's own. A second one would mean that the refused break had
    // still gone on to its interstitial after the wait.
    EXPECT_EQ(_sdk.Calls(), (Calls{"due?"}));
    EXPECT_EQ(Stack(), (Calls{s_breakView})) << "only the other push opened";
}

TEST_F(AdsGameplayTest, DestroyingTheCycleStopsIt) {
    GetWorld().CreateObject("Ads").AddComponent<AdsGameplay>();
    // Lets the cycle start before it is destroyed. The journal is not cleared here, so the final
    // check also covers the start itself.
    Step();
    GetWorld().Destroy(*GetWorld().FindObjectByName("Ads"));
    StepSeconds(60.0f, 0.25f);
    EXPECT_TRUE(_sdk.Calls().empty());
    EXPECT_EQ(Scale(), 1.0f);
}

} // namespace
