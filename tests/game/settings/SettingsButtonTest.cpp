/*
 * Presses a settings button in a small world and watches the time scale and the ad calls around
 * it. The fixture builds an inactive screen template and a button pointing at it, and a test
 * decides whether to add a view container before the click. With a container the screen opens and
 * game time stays at zero until the close has run out; without one it keeps running. The ad calls
 * are recorded in the same order either way.
 */
#include "game/settings/SettingsButton.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"
#include "tests/game/ads/FakeAdsSdk.h"
#include "tests/game/settings/SettingsFixture.h"

using namespace Game;

namespace {

constexpr float s_frame = 1.0f / 30.0f;

class SettingsButtonTest : public SettingsTests::SettingsFixture {
protected:
    SettingsButtonTest() : _template(GetWorld().CreateObject("Settings")), _button(MakeButton()) {
        _template.SetActive(false);
        Engine::RectTransform::Require(_template);
        _template.AddComponent<Engine::CanvasGroup>();
        // The 0.2 second durations fix the timing of the checks below: 0.1 seconds into the close
        // is half way, and 0.4 seconds is well past its end.
        _template.AddComponent<VxFramework::View>().SetDurations(0.2f, 0.2f);
        _button.SetTemplate(&_template);
    }

    SettingsButton& MakeButton() {
        Engine::SceneObject& object = GetWorld().CreateObject("Open Settings");
        object.AddComponent<Engine::Button>();
        return object.AddComponent<SettingsButton>();
    }
    void MakeContainer() {
        Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
        canvas.AddComponent<Engine::Canvas>();
        Engine::SceneObject& container = GetWorld().CreateObject("Views", &canvas.GetTransform());
        Engine::RectTransform::Require(container);
        container.AddComponent<VxFramework::ViewContainer>();
    }
    void Click() { _button.GetSceneObject().GetComponent<Engine::Button>()->Press(); }
    // Adding a half rounds to the nearest whole frame, so a quotient just under an integer loses
    // no frame. For example 0.1 seconds gives 3 frames, 0.3 gives 9 and 1.0 gives 30.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / s_frame + 0.5f), s_frame); }

    FakeAdsSdk _ads;
    Engine::SceneObject& _template;
    SettingsButton& _button;
};

TEST_F(SettingsButtonTest, GameTimeStandsStillFromTheOpeningUntilTheScreenHasClosed) {
    MakeContainer();
    Step(1, s_frame);
    Click();
    EXPECT_EQ(_ads.Calls(), (std::vector<std::string>{"due?", "interstitial settings_button_open"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    Seconds(1.0f);

    VxFramework::View* view = GetWorld().FindFirstObjectByType<VxFramework::View>();
    ASSERT_NE(view, nullptr);
    view->Close();
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f) << "still closing";
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(SettingsButtonTest, ARefusedPushLeavesGameTimeRunning) {
    // Without a view container the push is refused and no view comes back.
    Step(1, s_frame);
    Click();
    EXPECT_EQ(_ads.Calls(), (std::vector<std::string>{"due?", "interstitial settings_button_open"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

} // namespace
