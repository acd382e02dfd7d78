/*
 * Drives the loading bar frame by frame and compares its label, fill, progress and completion
 * count with the game time that has passed. Two tests build the bar in code through AddLoading;
 * the third loads the shipped home scene and finds the bar in the container's top view. The widget
 * pointers and the completion counter are shared through the fixture, so a test builds the bar
 * before it reads them.
 */
#include "game/flow/Loading.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ContentScenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/LoadingStarter.h"
#include "tests/game/flow/FlowFixture.h"

using Game::Loading;

namespace {

class LoadingTest : public FlowTests::FlowFixture {
protected:
    // A loading bar built in code, with both widgets or none; its first frame has not run yet.
    Loading& AddLoading(bool withWidgets, float duration) {
        Engine::SceneObject& object = GetWorld().CreateObject("Loading");
        Loading& loading = object.AddComponent<Loading>();
        if (withWidgets) {
            _fill = &GetWorld().CreateObject("Fill", &object.GetTransform()).AddComponent<Engine::Image>();
            _label = &GetWorld().CreateObject("Label", &object.GetTransform()).AddComponent<Engine::Text>();
            loading.SetWidgets(_fill, _label);
        }
        loading.SetDuration(duration);
        // The count runs on across restarts, so a second full run shows as 2.
        loading.EventComplete().AddListener(Engine::Delegate<>::From([this] { ++_completions; }));
        return loading;
    }

    // The view on top of the container holding a Loading, or null.
    Loading* TopLoading() const {
        // _container stays null until a test fills it, here from the container the loaded scene
        // brings.
        const VxFramework::View* top = _container != nullptr ? _container->GetTopView() : nullptr;
        return top != nullptr ? top->GetSceneObject().GetComponent<Loading>() : nullptr;
    }

    Engine::Image* _fill = nullptr;
    Engine::Text* _label = nullptr;
    int _completions = 0;
};

TEST_F(LoadingTest, TheLabelFollowsGameTimeRoundingHalvesToEven) {
    // Quarter-second frames keep the progress exact: 1 s of 8 is 12.5 %, 3 s is 37.5 %.
    AddLoading(true, 8.0f);
    struct Case {
        float Seconds;
        const char* Label;
        float Fill;
    };
    // The tie at 12.5 % goes to the even 12 and the one at 37.5 % to the even 38; rounding halves
    // up would give 13 for the first.
    const std::vector<Case> cases = {
        {1.0f, "Loading... 12%", 0.125f}, {3.0f, "Loading... 38%", 0.375f}, {4.0f, "Loading... 50%", 0.5f}};
    // Elapsed time carries over between cases, so their seconds must rise: 4 frames, then 8 more,
    // then 4 more.
    float elapsed = 0.0f;
    for (const Case& c : cases) {
        while (elapsed < c.Seconds) {
            Step(1, 0.25f);
            elapsed += 0.25f;
        }
        EXPECT_EQ(_label->GetText(), c.Label) << c.Seconds;
        EXPECT_FLOAT_EQ(_fill->GetFillAmount(), c.Fill) << c.Seconds;
    }
    Engine::Time::SetTimeScale(0.0f);
    // Forty frames at scale zero must leave the bar at 4 s of 8.
    StepSeconds(10.0f, 0.25f);
    EXPECT_EQ(_label->GetText(), "Loading... 50%") << "the bar runs on game time";
    EXPECT_EQ(_completions, 0);
    Engine::Time::SetTimeScale(1.0f);
    StepSeconds(10.0f, 0.25f);
    EXPECT_EQ(_label->GetText(), "Loading... 100%");
    EXPECT_EQ(_completions, 1);
}

TEST_F(LoadingTest, WithoutWidgetsTheBarStillCompletesOnceAndMayBeRestarted) {
    Loading& loading = AddLoading(false, 3.0f);
    // 2.9 s is 174 frames of 1/60 s and 0.2 s another 12, so the end at 3 s, frame 180, falls
    // inside the second stretch.
    StepSeconds(2.9f);
    EXPECT_EQ(_completions, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(loading.CurrentProgress(), 1.0f);

    loading.StartLoading();
    EXPECT_EQ(loading.CurrentProgress(), 0.0f);
    StepSeconds(1.5f);
    EXPECT_NEAR(loading.CurrentProgress(), 0.5f, 0.02f);
    // This restart comes half way. If the earlier run stayed alive, it would complete 1.5 s into
    // the next 2.9 s and the count would already be 2.
    loading.StartLoading();
    StepSeconds(2.9f);
    EXPECT_EQ(_completions, 1) << "a restart kills the running bar";
    StepSeconds(0.2f);
    EXPECT_EQ(_completions, 2);
}

TEST_F(LoadingTest, TheHomeSceneShowsItsLoadingViewOnceAndTheViewClosesWhenFull) {
    ASSERT_TRUE(Engine::ContentScenes::Install(GetWorld()));
    ASSERT_TRUE(GetWorld().LoadScene(std::string(Game::GameConstant::SceneHome)));
    Step(2);
    _container = VxFramework::ViewContainer::Instance();
    ASSERT_NE(_container, nullptr);
    Loading* loading = TopLoading();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(Game::LoadingStarter::IsLoaded());
    StepSeconds(1.5f);
    EXPECT_NEAR(loading->CurrentProgress(), 0.5f, 0.02f);
    // Half full after 1.5 s means a bar of about 3 s, so two more seconds carry it past its end.
    StepSeconds(2.0f);
    EXPECT_TRUE(_container->GetViews().empty()) << "its completion closes it";

    ASSERT_TRUE(GetWorld().LoadScene(std::string(Game::GameConstant::SceneHome)));
    Step(2);
    _container = VxFramework::ViewContainer::Instance();
    ASSERT_NE(_container, nullptr);
    EXPECT_TRUE(_container->GetViews().empty()) << "a second visit shows no loading view";
    for (const Engine::LogEntry& entry : _log.Entries()) {
        EXPECT_NE(entry.Level, Engine::LogLevel::Error) << entry.Message;
        EXPECT_NE(entry.Level, Engine::LogLevel::Warning) << entry.Message;
    }
}

} // namespace
