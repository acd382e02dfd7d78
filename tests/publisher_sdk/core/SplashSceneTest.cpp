/*
 * Drives a two-scene world frame by frame to check when the splash scene starts the SDK and when
 * it hands over to the next scene. The fixture adds the splash component in its scene's build step
 * and counts scene changes; the tests then step frames and read the active scene's name.
 */
#include "publisher_sdk/core/SplashScene.h"

#include <stdexcept>

#include "engine/time/Time.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::QuorviaSdk;
using Quorvia::SplashScene;

class SplashSceneTest : public SdkFixture {
protected:
    SplashSceneTest() {
        GetWorld().SetBuildList({{"Splash",
                                  [this](Engine::World& world) {
                                      _splash = &world.CreateObject("Splash").AddComponent<SplashScene>();
                                  }},
                                 {"Home", [](Engine::World& world) { world.CreateObject("Home"); }}});
        GetWorld().SetAsyncLoadFrames(1);
        GetWorld().EventActiveSceneChanged.Add(
            Engine::Delegate<Engine::SceneHandle, Engine::SceneHandle>::From(
                [this](Engine::SceneHandle, Engine::SceneHandle) { ++_sceneChanges; }, this, nullptr));
        GetWorld().SwitchScene(0);
        // Drops whatever the switch to the splash scene counted, so a test sees only the changes
        // that follow.
        _sceneChanges = 0;
    }

    std::string ActiveScene() { return GetWorld().GetActiveScene().GetName(); }

    SplashScene* _splash = nullptr;
    int _sceneChanges = 0;
};

TEST_F(SplashSceneTest, StartsTheSdkAtItsFirstFrameAndLeavesOnceAfterTheMinimumTime) {
    Step();
    EXPECT_TRUE(QuorviaSdk::IsInitialized());
    EXPECT_TRUE(_splash->IsInitComplete());
    // After 141 frames the splash must still wait and after 201 it must be gone, so the minimum
    // time ends between the two.
    Step(140);
    EXPECT_FALSE(_splash->IsNextSceneRequested());
    EXPECT_EQ(ActiveScene(), "Splash");
    Step(60);
    EXPECT_EQ(ActiveScene(), "Home");
    Step(60);
    EXPECT_EQ(_sceneChanges, 1);
}

TEST_F(SplashSceneTest, WaitsInScaledTime) {
    Engine::Time::SetTimeScale(0.0f);
    // Twice the frames that are enough at scale one bring no change at scale zero.
    Step(400);
    EXPECT_EQ(ActiveScene(), "Splash");
    Engine::Time::SetTimeScale(1.0f);
    Step(200);
    EXPECT_EQ(ActiveScene(), "Home");
}

TEST_F(SplashSceneTest, LeavesEvenWhenAServiceFailsToStart) {
    // The step has to be replaced before the first frame, because the start-up runs in it.
    QuorviaSdk::SetStartupStep(Quorvia::SdkStartupStep::Attribution,
                               [] { throw std::runtime_error("no attribution token"); });
    Step(200);
    EXPECT_EQ(ActiveScene(), "Home");
}

} // namespace
