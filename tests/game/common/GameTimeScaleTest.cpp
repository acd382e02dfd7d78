/*
 * Pins down how pausing game time behaves in a running world: a pause sets the world's time scale
 * to 0, repeated pauses do not stack, and a scene switch brings the scale back to 1 only when the
 * load hooks were registered. Each test calls GameTimeScale's static methods, steps the fixture's
 * world and reads the result back from that world's clock.
 */
#include "game/common/GameTimeScale.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "framework/core/ScriptCallback.h"
#include "game/common/GameConstant.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace Game;
using VxFramework::ScriptCallback;

namespace {

class GameTimeScaleTest : public WorldFixture {
protected:
    // Home first, then the first gameplay phase, booted the way the game starts.
    void Boot(bool withHook) {
        GetWorld().SetBuildList({{std::string(GameConstant::SceneHome), [](World&) {}},
                                 {std::string(GameConstant::SceneGameplayPhase1), [](World&) {}}});
        // Has to come before Boot, since the tests expect the ScriptCallback hub to exist as soon
        // as Boot returns, without a further step.
        if (withHook) {
            GameTimeScale::RegisterLoadHooks(GetWorld());
        }
        GetWorld().Boot();
    }

    float Scale() { return GetWorld().GetTime().TimeScale; }
};

TEST_F(GameTimeScaleTest, PausesDoNotNestSoOneResumeLetsGameTimeRun) {
    GameTimeScale::Pause();
    GameTimeScale::Pause();
    Step();
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);

    GameTimeScale::Resume();
    const double before = GetWorld().GetTime().TimeSinceStart;
    Step(3);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_GT(GetWorld().GetTime().TimeSinceStart, before);
}

TEST_F(GameTimeScaleTest, SceneLoadedWhilePausedStartsWithGameTimeRunning) {
    Boot(true);
    // The hook ran before the first frame, so the first scene's scripts find the hub at their begin.
    EXPECT_TRUE(ScriptCallback::HasInstance());

    GameTimeScale::Pause();
    ASSERT_TRUE(GetWorld().LoadScene(GameConstant::SceneGameplayPhase1));
    Step();
    EXPECT_EQ(GetWorld().GetActiveScene().GetName(), GameConstant::SceneGameplayPhase1);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(GameTimeScaleTest, WithoutTheHookASceneSwitchKeepsThePause) {
    Boot(false);
    GameTimeScale::Pause();
    ASSERT_TRUE(GetWorld().LoadScene(GameConstant::SceneGameplayPhase1));
    Step();
    EXPECT_EQ(Scale(), 0.0f);
}

TEST_F(GameTimeScaleTest, RepeatedInitKeepsOneSceneChangeHandler) {
    Boot(true);
    // Boot's hook has already subscribed, so this count is the baseline; a second subscription
    // made by Init would raise it.
    const std::size_t handlers = ScriptCallback::Instance()->EventActiveSceneChanged.Count();
    GameTimeScale::Init();
    EXPECT_EQ(ScriptCallback::Instance()->EventActiveSceneChanged.Count(), handlers);
}

TEST_F(GameTimeScaleTest, InitWhileQuittingWarnsInsteadOfFailing) {
    // Creates the hub first, so the last check shows both that quitting removed it and that Init
    // did not bring it back.
    ASSERT_NE(ScriptCallback::SafeInstance(), nullptr);
    GetWorld().Quit();
    EXPECT_NO_THROW(GameTimeScale::Init());
    EXPECT_TRUE(_log.Contains(LogLevel::Warning, "GameTimeScale::Init"));
    EXPECT_FALSE(ScriptCallback::HasInstance());
}

} // namespace
