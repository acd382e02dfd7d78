/*
 * Checks how the result views show a run and what their buttons do, using the shipped templates
 * and stepping the world by hand. ResultViewsTest puts a fake advertisement service behind
 * Game::AdsSdk and adds a view container. A test then opens a view, directly or by posting a
 * result, and presses a button found by its path. For a revive, the press leaves the reward
 * callback in the fake, and the test calls it with true or false to choose the outcome. The
 * conversion of seconds to text is checked alone, without a world.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetReference.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/view/ViewHelper.h"
#include "game/ads/AdsSdk.h"
#include "game/common/GameTimeScale.h"
#include "game/flow/Result.h"
#include "game/flow/ResultLose.h"
#include "game/flow/ResultWin.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"
#include "tests/game/flow/FlowFixture.h"

using Game::MapDataBlock;
using Game::ResultWin;

namespace {

// A facade with a rewarded advertisement always ready, whose answer the test gives.
class FakeAdsSdk final : public Game::IAdsSdk {
public:
    bool CheckNeedShowInterstitial() override { return false; }
    bool ShowInterstitial(const std::string&) override { return false; }
    bool IsRewardedReady() override { return true; }
    // The callback is kept instead of run, so a test can look at the state between the press and
    // the answer. A second request replaces the stored callback, while the placements pile up in
    // order.
    void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement) override {
        Placements.push_back(placement);
        Pending = std::move(onReward);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void SetBannerPosition(Engine::AdsViewPosition) override {}
    bool AdsBannerEnable() const override { return false; }
    bool AdsBreakEnable() const override { return false; }
    float AdsGameplayBreakRepeatDuration() const override { return 45.0f; }

    std::vector<std::string> Placements;
    std::function<void(bool)> Pending;
};

class ResultViewsTest : public FlowTests::FlowFixture {
protected:
    ResultViewsTest() {
        Game::AdsSdk::SetService(&_ads);
        AddViewContainer();
    }
    // The service is cleared here because AdsSdk holds a pointer to the member _ads, which is
    // destroyed right after this body.
    ~ResultViewsTest() override { Game::AdsSdk::SetService(nullptr); }

    // Pushes a shipped view and steps past its open.
    VxFramework::View* OpenView(const std::string& path) {
        // The push finishes over frames, so the world is stepped one frame at a time, for at most
        // 30. A push still unfinished then fails the expectation and gives null, which is why
        // callers assert on the result before using it.
        Engine::Task<VxFramework::View*> push =
            VxFramework::ViewHelper::PushAsync(Engine::AssetReference(path));
        for (int i = 0; i < 30 && !push.IsCompleted(); ++i) {
            Step(1);
        }
        EXPECT_TRUE(push.IsCompleted()) << path;
        VxFramework::View* view = push.IsCompleted() ? push.GetResult() : nullptr;
        StepSeconds(0.5f);
        return view;
    }

    // The path must lead to an existing child that carries a Button, because both lookups are
    // dereferenced directly. TextOf has the same need for a Text.
    static Engine::Button& ButtonOf(VxFramework::View& view, const std::string& path) {
        return *view.GetTransform().Find(path)->GetSceneObject().GetComponent<Engine::Button>();
    }
    static std::string TextOf(VxFramework::View& view, const std::string& path) {
        return view.GetTransform().Find(path)->GetSceneObject().GetComponent<Engine::Text>()->GetText();
    }

    FakeAdsSdk _ads;
};

TEST(ResultWinTime, ShowsWholeSecondsAsMinutesOrHours) {
    struct Case {
        float Seconds;
        const char* Expected;
    };
    // Fractions are dropped: 75.9 counts as 75 seconds, shown as 01:15. Hours appear from 3600
    // seconds on and are not padded, so 3725 = 3600 + 2 * 60 + 5 gives 1:02:05. Negative values
    // and NaN read as zero. Infinity stops at the largest 32-bit signed integer: 2147483647
    // seconds are 596523 hours, 14 minutes and 7 seconds.
    const std::vector<Case> cases = {
        {0.0f, "00:00"},
        {75.9f, "01:15"},
        {3599.0f, "59:59"},
        {3600.0f, "1:00:00"},
        {3725.0f, "1:02:05"},
        {36000.0f, "10:00:00"},
        {-4.0f, "00:00"},
        {std::nanf(""), "00:00"},
        {std::numeric_limits<float>::infinity(), "596523:14:07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultWin::ConvertFloatToTime(c.Seconds), c.Expected) << c.Seconds;
    }
}

TEST_F(ResultViewsTest, AnEarnedReviveResumesAtOnceAndIsPostedWhenTheCloseEnds) {
    for (float closeDuration : {0.3f, 0.0f}) {
        SCOPED_TRACE("close duration " + std::to_string(closeDuration));
        // Both rounds share one fixture, so the count starts again here.
        _revives = 0;
        Game::Result& result = GetWorld().CreateObject("Result").AddComponent<Game::Result>();
        result.SetViews(Engine::AssetReference("templates/result/ResultLose"), Engine::AssetReference());
        Step(1);
        PostResult(Game::ResultType::PlayerOutOfHeart);
        StepSeconds(0.5f);
        ASSERT_EQ(Engine::Time::TimeScale(), 0.0f) << "the lose view is up";
        VxFramework::View* view = _container->GetTopView();
        ASSERT_NE(view, nullptr);
        // The view is already open, so the close length is what matters for the rest of the round.
        view->SetDurations(0.3f, closeDuration);

        ButtonOf(*view, "Panel/Buttons/Revive").Press();
        ASSERT_EQ(_ads.Placements.back(), "result_lose_revive");
        ASSERT_TRUE(_ads.Pending);
        _ads.Pending(true);
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << "game time runs during the close";
        // With a close of 0.3 s the revive is still waiting for the close to end. With a close of
        // zero it is posted before the callback returns, without a step.
        EXPECT_EQ(_revives, closeDuration > 0.0f ? 0 : 1);
        StepSeconds(0.5f);
        EXPECT_EQ(_revives, 1);
        EXPECT_FALSE(result.IsEnded());
        EXPECT_TRUE(_container->GetViews().empty());
        // The Result of this round is removed before the next one is made, so that a single Result
        // answers the next post.
        GetWorld().Destroy(result.GetSceneObject());
        Step(1);
    }
}

TEST_F(ResultViewsTest, ARefusedReviveLeavesTheLoseViewOpenAndPaused) {
    VxFramework::View* view = OpenView("templates/result/ResultLose");
    ASSERT_NE(view, nullptr);
    // The view is opened here without a Result object, so the test makes the pause itself. The
    // check at the end then shows that a refusal leaves game time stopped.
    Game::GameTimeScale::Pause();
    ButtonOf(*view, "Panel/Buttons/Revive").Press();
    ASSERT_TRUE(_ads.Pending);
    _ads.Pending(false);
    StepSeconds(0.5f);
    EXPECT_EQ(_container->GetTopView(), view);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(_revives, 0);
}

TEST_F(ResultViewsTest, HomeFromEitherViewLoadsTheHomeScene) {
    for (const char* path : {"templates/result/ResultLose", "templates/result/ResultWin"}) {
        SCOPED_TRACE(path);
        // Pressing Home leaves the gameplay scene, so each round loads it again and adds a
        // container for the view to open in.
        ASSERT_TRUE(GetWorld().LoadScene(std::string(Game::GameConstant::SceneGameplayPhase1)));
        Step(2);
        AddViewContainer();
        VxFramework::View* view = OpenView(path);
        ASSERT_NE(view, nullptr);
        ButtonOf(*view, "Panel/Buttons/Home").Press();
        StepSeconds(3.0f);
        EXPECT_EQ(ActiveSceneName(), Game::GameConstant::SceneHome);
    }
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ResultViewsTest, TheWinViewShowsTheMapAndTheRunFigures) {
    // The index is set before Get(-1), because the figures written through that reference are
    // meant to be those of the map the view shows.
    MapDataBlock::SetIndex(1);
    Game::MapData& data = MapDataBlock::Get(-1);
    // The last and the best time differ, so a view that swapped the two labels would fail: 75.9
    // reads 01:15 and 62 reads 01:02.
    data.FinishDuration = 75.9f;
    data.FinishDurationBest = 62.0f;
    data.ActionCount = 12;
    VxFramework::View* view = OpenView("templates/result/ResultWin");
    ASSERT_NE(view, nullptr);
    const Game::MapConfig* config = Game::MapSos::ConfigCurrent();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(TextOf(*view, "Panel/MapTitle"), config->Title());
    EXPECT_EQ(TextOf(*view, "Panel/Time/Value"), "01:15");
    EXPECT_EQ(TextOf(*view, "Panel/Best/Value"), "01:02");
    EXPECT_EQ(TextOf(*view, "Panel/Attempts/Value"), "12");
    const auto* thumbnail =
        view->GetTransform().Find("Panel/Map/Thumbnail")->GetSceneObject().GetComponent<Engine::Image>();
    EXPECT_EQ(thumbnail->GetSprite(), config->MapThumbnail());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 0u);
}

TEST_F(ResultViewsTest, NextMovesToTheFollowingMapWithFreshRunCounters) {
    MapDataBlock::SetIndex(1);
    // Map 2 gets old values before the press. The time and the action count must go back to zero,
    // while the best time of 50 must survive.
    Game::MapData& following = MapDataBlock::Get(2);
    following.FinishDuration = 33.0f;
    following.ActionCount = 4;
    following.FinishDurationBest = 50.0f;
    VxFramework::View* view = OpenView("templates/result/ResultWin");
    ASSERT_NE(view, nullptr);
    ButtonOf(*view, "Panel/Buttons/Next").Press();
    EXPECT_EQ(MapDataBlock::Index(), 2);
    EXPECT_EQ(following.FinishDuration, 0.0f);
    EXPECT_EQ(following.ActionCount, 0);
    EXPECT_EQ(following.FinishDurationBest, 50.0f);
    // No step has run since the press, so the load is checked as a request and not as a finished
    // scene change.
    EXPECT_TRUE(IsSceneLoadRequested());
}

} // namespace
