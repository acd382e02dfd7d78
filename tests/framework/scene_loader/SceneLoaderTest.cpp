/*
 * Runs scene transitions frame by frame in a test world and compares what the loader reports with
 * what the world ends up showing. MakeLoader attaches recorders before any load starts, so every
 * fade event lands in _events with its unscaled time in _times, and every progress value lands in
 * _progress. Tests then call Load, step frames until the loader is idle, and check order,
 * durations and the active scene. The helper tests reuse this fixture but let the helper create
 * the loader from the shipped content.
 */
#include "framework/scene_loader/SceneLoader.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/EngineTypes.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "framework/boot/FrameworkBoot.h"
#include "framework/scene_loader/SceneLoaderButton.h"
#include "framework/scene_loader/SceneLoaderHelper.h"
#include "tests/support/WorldFixture.h"

using VxFramework::SceneLoader;
using VxFramework::SceneLoaderHelper;

namespace {

// Simulated frame length, and also the unit for the timing tolerances, because events can only
// fall on frame boundaries.
constexpr float s_frame = 1.0f / 60.0f;

class SceneLoaderTest : public WorldFixture {
protected:
    // Build index 0 is Home and 1 is Gameplay_Phase_1. Starting in Home lets a test tell a
    // finished load from one that never happened.
    SceneLoaderTest() {
        GetWorld().SetBuildList(
            {{"Home", [](Engine::World& world) { world.CreateObject("HomeMarker"); }},
             {"Gameplay_Phase_1", [](Engine::World& world) { world.CreateObject("PhaseMarker"); }}});
        GetWorld().SwitchScene(0);
        GetWorld().SetAsyncLoadFrames(3);
    }

    // Listeners are attached before the loader is returned because Load raises its first event and
    // first progress value before any frame runs. They capture this fixture, so it has to be alive
    // whenever the loader raises an event.
    SceneLoader& MakeLoader(float fadeIn, float fadeOut, float loadMin) {
        Engine::SceneObject& screen = GetWorld().CreateObject("LoadingScreen");
        SceneLoader& loader = screen.AddComponent<SceneLoader>();
        loader.SetDurations(fadeIn, fadeOut, loadMin);
        const auto record = [this](Engine::UiEvent<>& event, const std::string& name) {
            // The name is captured by value: the parameter refers to a temporary string that is
            // gone once record returns.
            event.AddListener(Engine::Delegate<>::From([this, name] {
                _events.push_back(name);
                _times.push_back(GetWorld().GetTime().UnscaledTimeSinceStart);
            }));
        };
        record(loader.EventFadeInStart(), "FadeInStart");
        record(loader.EventFadeInEnd(), "FadeInEnd");
        record(loader.EventFadeOutStart(), "FadeOutStart");
        record(loader.EventFadeOutEnd(), "FadeOutEnd");
        loader.OnLoadProgress().AddListener(
            Engine::Delegate<float>::From([this](float p) { _progress.push_back(p); }));
        return loader;
    }

    // The cap of 600 frames is 10 s of simulated time. A loader that never finishes ends the loop
    // still transiting, so callers check IsTransiting or the final scene afterwards.
    void RunUntilIdle(SceneLoader& loader, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && loader.IsTransiting(); ++i) {
            Step(1, s_frame);
        }
    }

    // Gives the time of the first event with that name, or -1 if it was never raised. It relies on
    // _events and _times growing in step, one entry each per event.
    double TimeOf(const std::string& name) const {
        for (std::size_t i = 0; i < _events.size(); ++i) {
            if (_events[i] == name) {
                return _times[i];
            }
        }
        return -1.0;
    }

    std::vector<std::string> _events;
    std::vector<double> _times;
    std::vector<float> _progress;
};

TEST_F(SceneLoaderTest, LoadsBehindTheScreenForItsMinimumTimeEvenWhenPaused) {
    // Scaled time stands still here, so the transition can finish only if fades and the minimum
    // time run on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    SceneLoader& loader = MakeLoader(0.2f, 0.2f, 0.5f);
    loader.Load("Gameplay_Phase_1");
    // A load requested during a transition is dropped, not queued: a single FadeInStart is
    // recorded and the final scene is still the first one requested.
    loader.Load("Home");
    EXPECT_TRUE(loader.IsTransiting());
    EXPECT_EQ(_events, (std::vector<std::string>{"FadeInStart"}));
    ASSERT_EQ(_progress, (std::vector<float>{0.0f}));

    RunUntilIdle(loader);
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(loader.IsTransiting());
    EXPECT_EQ(_events, (std::vector<std::string>{"FadeInStart", "FadeInEnd", "FadeOutStart", "FadeOutEnd"}));
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Gameplay_Phase_1");
    EXPECT_NE(GetWorld().FindObjectByName("LoadingScreen"), nullptr);

    // The minimum time counts from the end of the fade in to the start of the fade out. With 0.5 s
    // the accepted range is about 0.483 to 0.533 s, one frame early to two frames late.
    const double held = TimeOf("FadeOutStart") - TimeOf("FadeInEnd");
    EXPECT_GE(held, 0.5 - s_frame);
    EXPECT_LE(held, 0.5 + 2 * s_frame);
    EXPECT_NEAR(TimeOf("FadeInEnd") - TimeOf("FadeInStart"), 0.2, s_frame);

    ASSERT_GE(_progress.size(), 3u);
    EXPECT_EQ(_progress.back(), 1.0f);
    bool passedLoadShare = false;
    for (std::size_t i = 1; i < _progress.size(); ++i) {
        // The small margin lets a value repeat but fails on a real step backwards.
        EXPECT_GT(_progress[i], _progress[i - 1] - 1e-6f) << i;
        EXPECT_LE(_progress[i], 1.0f);
        // Loading accounts for progress up to 0.7 and the minimum time for the rest. A value
        // strictly between 0.7 and 1 proves that the rest is filled gradually.
        passedLoadShare = passedLoadShare || (_progress[i] > 0.7f && _progress[i] < 1.0f);
    }
    EXPECT_TRUE(passedLoadShare);
}

TEST_F(SceneLoaderTest, WithoutMinimumTheProgressJumpsFromTheLoadShareToOne) {
    SceneLoader& loader = MakeLoader(0.0f, 0.0f, 0.0f);
    // Loads by build index, where 1 is Gameplay_Phase_1.
    loader.Load(1);
    RunUntilIdle(loader);
    ASSERT_GE(_progress.size(), 3u);
    EXPECT_EQ(_progress.back(), 1.0f);
    // With no minimum time to wait for, the last two reports are 0.7 and 1.0 with nothing between
    // them.
    EXPECT_NEAR(_progress[_progress.size() - 2], 0.7f, 1e-6f);
    for (std::size_t i = 0; i + 1 < _progress.size(); ++i) {
        EXPECT_LE(_progress[i], 0.7f + 1e-6f);
        if (i > 0) {
            // An exact comparison is intended: progress is reported only when it has changed, so
            // neighbours must differ.
            EXPECT_NE(_progress[i], _progress[i - 1]);
        }
    }
}

TEST_F(SceneLoaderTest, FailingListenerStillLeavesTheLoaderReady) {
    SceneLoader& loader = MakeLoader(0.1f, 0.1f, 0.1f);
    loader.EventFadeInEnd().AddListener(
        Engine::Delegate<>::From([] { throw std::runtime_error("broken fade"); }));
    loader.Load("Gameplay_Phase_1");
    // Twenty frames are about 0.33 s, just over the 0.3 s that the two fades and the minimum time
    // add up to. The exception goes to the log and does not leave the loader stuck in its
    // transition.
    Step(20, s_frame);
    EXPECT_FALSE(loader.IsTransiting());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Exception, "broken fade"));

    // Clearing the trace makes the next FadeInStart proof that a new Load is accepted after the
    // failure.
    _events.clear();
    loader.Load("Home");
    EXPECT_EQ(_events, (std::vector<std::string>{"FadeInStart"}));
}

TEST_F(SceneLoaderTest, UnknownSceneStartsNoTransition) {
    SceneLoader& loader = MakeLoader(0.1f, 0.1f, 0.1f);
    loader.Load("Nowhere");
    EXPECT_FALSE(loader.IsTransiting());
    EXPECT_TRUE(_events.empty());
    // Some frames pass before the scene check, so a load that started late would show up too.
    Step(5, s_frame);
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Home");
}

// Adds what the helper needs to build a loading screen from content: registered types and a data
// path to the content directory. The path is static state, so the old one is saved before the
// change and put back in the destructor.
class SceneLoaderHelperTest : public SceneLoaderTest {
protected:
    SceneLoaderHelperTest() {
        Engine::RegisterEngineTypes();
        VxFramework::RegisterFrameworkTypes();
        _previousDataPath = Engine::Application::DataPath();
        Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    }
    ~SceneLoaderHelperTest() override { Engine::Application::SetDataPath(_previousDataPath); }
    std::string _previousDataPath;
};

TEST_F(SceneLoaderHelperTest, ReloadMakesTheShippedLoadingScreenOnceAndReloadsTheActiveScene) {
    // Moves away from the starting scene, so that ending at index 1 shows the active scene was
    // reloaded and not the first one in the list.
    GetWorld().SwitchScene(1);
    SceneLoaderHelper::Reload();
    ASSERT_TRUE(SceneLoaderHelper::IsInitialized());
    // The test makes no loader itself, so the instance found here comes from Reload. The pointer
    // is used again after the scene changes, so the loader has to survive them.
    SceneLoader* loader = SceneLoader::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->IsTransiting());
    for (int i = 0; i < 600 && loader->IsTransiting(); ++i) {
        Step(1, s_frame);
    }
    EXPECT_FALSE(loader->IsTransiting());
    EXPECT_EQ(GetWorld().GetActiveScene().GetBuildIndex(), 1);

    Engine::SceneObject& object = GetWorld().CreateObject("HomeButton");
    Engine::Button& control = object.AddComponent<Engine::Button>();
    object.AddComponent<VxFramework::SceneLoaderButton>().Configure(
        VxFramework::SceneLoaderButton::Behaviour::Load, VxFramework::SceneLoaderButton::SceneType::String, 0,
        "Home");
    control.Press();
    EXPECT_TRUE(loader->IsTransiting());
    for (int i = 0; i < 600 && loader->IsTransiting(); ++i) {
        Step(1, s_frame);
    }
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), "Home");
    // The reload and the button's load shared one loader; a second loading screen would make this
    // count 2.
    EXPECT_EQ(GetWorld().FindObjectsByType<SceneLoader>().size(), 1u);
}

} // namespace
