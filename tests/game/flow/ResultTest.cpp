/*
 * Posts result events and steps game time to check what follows: the started event, the time added
 * to the map's data, and after a delay either a scene load or a pushed view with the game paused.
 * A test that expects a view adds the container first, then a Result, which runs one frame before
 * an event is posted. The event journals come from the flow fixture, while durations and unlocks
 * are read from the map data block.
 */
#include "game/flow/Result.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetReference.h"
#include "engine/tasks/Task.h"
#include "framework/view/ViewHelper.h"
#include "game/flow/ResultLose.h"
#include "game/flow/ResultWin.h"
#include "game/level/MapSos.h"
#include "tests/game/flow/FlowFixture.h"

using Game::MapDataBlock;
using Game::Result;
using Game::ResultType;

namespace {

constexpr const char* s_loseView = "templates/result/ResultLose";
constexpr const char* s_winView = "templates/result/ResultWin";

class ResultTest : public FlowTests::FlowFixture {
protected:
    // A Result with the shipped views and the default delays, past its first frame.
    Result& AddResult() {
        Result& result = GetWorld().CreateObject("Result").AddComponent<Result>();
        // The views are set before the step, so they are in place when the first frame runs.
        result.SetViews(Engine::AssetReference(s_loseView), Engine::AssetReference(s_winView));
        Step(1);
        return result;
    }

    // At a scale of zero, further stepping no longer advances game time, so a test does its timed
    // waiting before the pause.
    bool IsPaused() const { return Engine::Time::TimeScale() == 0.0f; }

    template <class Script>
    bool TopViewHas() const {
        // _container is used without a null check, so a test calls AddViewContainer before this.
        const VxFramework::View* top = _container->GetTopView();
        return top != nullptr && top->GetSceneObject().GetComponent<Script>() != nullptr;
    }
};

TEST_F(ResultTest, RepeatedDefeatsCountOnceAndLoadTheSecondPhaseAfterOneSecond) {
    AddViewContainer();
    Result& result = AddResult();
    StepSeconds(2.0f);

    PostResult(ResultType::BossDefeated);
    PostResult(ResultType::BossDefeated);
    EXPECT_EQ(_started, (std::vector<bool>{true})) << "a defeated teacher is a win to every listener";
    EXPECT_TRUE(result.IsEnded());
    // The margin is three frames of 1/60 s, which leaves room for the one AddResult runs.
    EXPECT_NEAR(MapDataBlock::Get(-1).FinishDuration, 2.0f, 0.05f) << "one time addition";

    // The load must be requested between 0.9 s and 1.1 s after the first defeat. The defeat posted
    // in between must not restart the wait, which would move the load to about 1.9 s.
    StepSeconds(0.9f);
    EXPECT_FALSE(IsSceneLoadRequested());
    PostResult(ResultType::BossDefeated);
    StepSeconds(0.2f);
    EXPECT_TRUE(IsSceneLoadRequested());
    StepSeconds(2.0f);
    EXPECT_EQ(ActiveSceneName(), Game::GameConstant::SceneGameplayPhase2);
    EXPECT_EQ(_started.size(), 1u);
    EXPECT_NEAR(MapDataBlock::Get(-1).FinishDuration, 2.0f, 0.05f);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ResultTest, ARageBossDefeatKeepsTheBestTimeAndUnlocksTheNextIndex) {
    struct Case {
        float Best;
        float Played;
        float Expected;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // An infinite best gives way to any time, 95 is beaten by 80, and 80 stands against a slower
    // 90.
    const std::vector<Case> cases = {{infinity, 80.0f, 80.0f}, {95.0f, 80.0f, 80.0f}, {80.0f, 90.0f, 80.0f}};
    // The last map too: its win unlocks an index the catalogue does not list.
    MapDataBlock::SetIndex(static_cast<int>(Game::MapSos::Configs().size()) - 1);
    const int next = MapDataBlock::Index() + 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.Best) + ", played " + std::to_string(c.Played));
        Game::MapData& data = MapDataBlock::Get(-1);
        data.StartPlay();
        data.FinishDurationBest = c.Best;
        Result& result = AddResult();
        StepSeconds(c.Played, 0.25f);
        PostResult(ResultType::BossRageDefeated);
        // The margin is a little more than one 0.25 s frame.
        EXPECT_NEAR(data.FinishDuration, c.Played, 0.3f);
        EXPECT_NEAR(data.FinishDurationBest, c.Expected, 0.3f);
        EXPECT_TRUE(MapDataBlock::Get(next).IsUnlocked);
        // The Result goes before its win delay ends, so no view is pushed and the next case's
        // event reaches only its own Result.
        GetWorld().Destroy(result.GetSceneObject());
        Step(1);
    }
    EXPECT_EQ(_started, (std::vector<bool>{true, true, true}));
}

TEST_F(ResultTest, TheWinViewOpensAfterFiveSecondsOfGameTimeThenPauses) {
    AddViewContainer();
    AddResult();
    PostResult(ResultType::BossRageDefeated);
    // The two stretches end at 4.9 s and 5.4 s, either side of the five-second delay; the spare
    // 0.4 s leaves frames for the view to open.
    StepSeconds(4.9f);
    EXPECT_TRUE(_container->GetViews().empty());
    EXPECT_FALSE(IsPaused());
    StepSeconds(0.5f);
    EXPECT_TRUE(TopViewHas<Game::ResultWin>());
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ResultTest, ALossOpensTheLoseViewOnALaterFrameAfterTheStartIsHeard) {
    AddViewContainer();
    AddResult();
    PostResult(ResultType::PlayerOutOfHeart);
    EXPECT_EQ(_started, (std::vector<bool>{false}));
    // The count was taken inside the started listener, so zero shows that the event came before
    // the view.
    EXPECT_EQ(_viewsAtStarted, 0u);
    EXPECT_TRUE(_container->CanPushNewView()) << "a wait of 0 s still ends on a later frame";
    EXPECT_FALSE(IsPaused());
    // The number of frames the view needs is left open up to 30. The pause ends the loop, and the
    // checks after it fail if it never came.
    for (int i = 0; i < 30 && !IsPaused(); ++i) {
        Step(1);
    }
    EXPECT_TRUE(TopViewHas<Game::ResultLose>());
    EXPECT_TRUE(IsPaused());
}

TEST_F(ResultTest, AReviveReArmsAndTheTimeBeforeTheLossCountsOnce) {
    Result& result = AddResult();
    StepSeconds(40.0f, 0.25f);
    PostResult(ResultType::PlayerOutOfHeart);
    EXPECT_NEAR(MapDataBlock::Get(-1).FinishDuration, 40.0f, 0.3f);
    // The fixture's revive listener ignores its argument, so null will do; the cast gives it the
    // event's pointer type.
    VxFramework::StaticBus<Game::EventResultRevive>::Post(
        static_cast<const Game::EventResultRevive*>(nullptr));
    EXPECT_FALSE(result.IsEnded());
    // Normal speed is set outright, so the next 30 s count whatever the loss did to the time
    // scale.
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(30.0f, 0.25f);
    PostResult(ResultType::BossRageDefeated);
    // Counting the win from the start of play again would give 40 + 70 = 110 s.
    EXPECT_NEAR(MapDataBlock::Get(-1).FinishDuration, 70.0f, 0.3f) << "40 s, then the 30 s since the loss";
    EXPECT_NEAR(MapDataBlock::Get(-1).FinishDurationBest, 70.0f, 0.3f);
    EXPECT_EQ(_started, (std::vector<bool>{false, true}));
}

TEST_F(ResultTest, DestroyingTheResultDuringItsWaitEndsTheFlow) {
    for (ResultType type :
         {ResultType::PlayerOutOfHeart, ResultType::BossDefeated, ResultType::BossRageDefeated}) {
        SCOPED_TRACE(static_cast<int>(type));
        AddViewContainer();
        Result& result = AddResult();
        // Half a second for each wait puts all three ends inside the 1 s stepped below, so a flow
        // that outlived its Result would show itself.
        result.SetDelays(0.5f, 0.5f, 0.5f);
        PostResult(type);
        GetWorld().Destroy(result.GetSceneObject());
        StepSeconds(1.0f);
        EXPECT_TRUE(_container->GetViews().empty());
        EXPECT_FALSE(IsSceneLoadRequested());
        EXPECT_FALSE(IsPaused());
        // The container's parent is the canvas, so destroying that removes both before the next
        // round adds its own pair.
        GetWorld().Destroy(_container->GetSceneObject().GetTransform().GetParent()->GetSceneObject());
        Step(1);
    }
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

TEST_F(ResultTest, AViewStillLoadingDelaysTheLoseViewInsteadOfPausingWithout) {
    AddViewContainer();
    AddResult();
    // The push is started but not waited for, so the container is still busy when the loss is
    // posted.
    Engine::Task<VxFramework::View*> other =
        VxFramework::ViewHelper::PushAsync(Engine::AssetReference(s_winView));
    ASSERT_FALSE(_container->CanPushNewView());
    PostResult(ResultType::PlayerOutOfHeart);
    for (int i = 0; i < 30 && !IsPaused(); ++i) {
        EXPECT_FALSE(IsPaused() && !TopViewHas<Game::ResultLose>()) << "frame " << i;
        Step(1);
    }
    ASSERT_TRUE(other.IsCompleted());
    EXPECT_NE(other.GetResult(), nullptr);
    EXPECT_TRUE(TopViewHas<Game::ResultLose>());
    // Both views must be there: the earlier push finishes and the lose view goes on top of it.
    EXPECT_EQ(_container->GetViews().size(), 2u);
    EXPECT_TRUE(IsPaused());
}

TEST_F(ResultTest, WithoutAViewContainerTheGameIsNotPaused) {
    // No container was added, so the lose view has nowhere to go; a pause here would stop the game
    // with no view on screen.
    AddResult();
    PostResult(ResultType::PlayerOutOfHeart);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "no view container"));
}

} // namespace
