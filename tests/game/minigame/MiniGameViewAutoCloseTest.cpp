/*
 * Pushes the same mini-game start view twice and checks that it leaves the container by itself
 * between 1.7 s and 1.9 s of stepped time, or at once when its Tap button is pressed.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/game/minigame/MiniGameFixture.h"

namespace {

class MiniGameViewAutoCloseTest : public MiniGameTests::MiniGameFixture {};

TEST_F(MiniGameViewAutoCloseTest, ClosesAfterItsRealTimeOrAtATap) {
    VxFramework::View* timed = PushView("templates/minigame/MiniGameStart");
    ASSERT_NE(timed, nullptr);
    StepSeconds(1.7f);
    EXPECT_EQ(_container->GetTopView(), timed) << "1.8 s of real time, with game time paused";
    StepSeconds(0.2f);
    EXPECT_EQ(_container->GetTopView(), nullptr);

    VxFramework::View* tapped = PushView("templates/minigame/MiniGameStart");
    ASSERT_NE(tapped, nullptr);
    StepSeconds(0.4f);
    auto* tap =
        tapped->GetSceneObject().GetTransform().Find("Tap")->GetSceneObject().GetComponent<Engine::Button>();
    ASSERT_NE(tap, nullptr);
    tap->Press();
    EXPECT_EQ(_container->GetTopView(), nullptr);
    // Stepping past the 1.8 s limit after the tap shows that a view already closed logs no error
    // later.
    StepSeconds(2.0f);
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
