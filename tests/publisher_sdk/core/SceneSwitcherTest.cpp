/*
 * Checks how SceneSwitcher tracks the old and current scene names while the world loads a scene
 * over several frames. The names change as soon as ChangeScene or BackScene is called; the active
 * scene follows only after enough Steps.
 */
#include "publisher_sdk/core/SceneSwitcher.h"

#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::SceneSwitcher;

class SceneSwitcherTest : public SdkFixture {
protected:
    SceneSwitcherTest() {
        auto empty = [](Engine::World&) {};
        GetWorld().SetBuildList({{"Splash", empty}, {"Home", empty}, {"Gameplay", empty}});
        // A load that takes frames lets a test see IsChangeScene() while it is still true.
        GetWorld().SetAsyncLoadFrames(2);
        GetWorld().SwitchScene(0);
        Engine::SceneObject& holder = GetWorld().CreateObject("Switcher");
        _switcher = &holder.AddComponent<SceneSwitcher>();
        // The switcher lives in the Splash scene at first and must outlast it, as _switcher is
        // used after each change.
        GetWorld().MarkPersistent(holder);
    }

    std::string ActiveScene() { return GetWorld().GetActiveScene().GetName(); }

    SceneSwitcher* _switcher = nullptr;
};

TEST_F(SceneSwitcherTest, ChangeSceneRemembersTheOldSceneAndClearsTheFlagOnceLoaded) {
    EXPECT_EQ(SceneSwitcher::INSTANCE(), _switcher);
    _switcher->ChangeScene("Home");
    EXPECT_EQ(_switcher->OldScene(), "Splash");
    EXPECT_EQ(_switcher->CurrentScene(), "Home");
    EXPECT_TRUE(_switcher->IsChangeScene());
    Step(10);
    EXPECT_EQ(ActiveScene(), "Home");
    EXPECT_FALSE(_switcher->IsChangeScene());

    _switcher->ChangeScene("Gameplay");
    Step(10);
    _switcher->BackScene();
    // Going back swaps the pair, so the scene just left becomes the old one.
    EXPECT_EQ(_switcher->OldScene(), "Gameplay");
    EXPECT_EQ(_switcher->CurrentScene(), "Home");
    Step(10);
    EXPECT_EQ(ActiveScene(), "Home");
}

TEST_F(SceneSwitcherTest, BackSceneGoesToTheSplashWhenTheOldSceneIsTheCurrentOne) {
    _switcher->ChangeScene("Home");
    Step(10);
    // Changing to the scene already shown makes both names "Home", so going back would lead
    // nowhere; Splash is chosen instead.
    _switcher->ChangeScene("Home");
    Step(10);
    _switcher->BackScene();
    EXPECT_EQ(_switcher->CurrentScene(), "Splash");
    Step(10);
    EXPECT_EQ(ActiveScene(), "Splash");
}

} // namespace
