/*
 * Builds settings sliders and toggles from JSON and checks how they and the stored settings act on
 * one another. A test makes a control with MakeSlider or MakeToggle, works it through the engine
 * slider or button beneath it, then reads the value back from SettingsDataBlock, which all
 * controls share. Traffic in the other direction is covered too: what a control shows when it is
 * created, and when it picks up a value changed elsewhere. The static block is reset by the base
 * fixture, so a test starts from default values.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/events/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/vibration/Vibration.h"
#include "game/settings/SettingsDataBlock.h"
#include "game/settings/SettingsInit.h"
#include "game/settings/SettingsSlider.h"
#include "game/settings/SettingsToggle.h"
#include "tests/game/settings/SettingsFixture.h"

using namespace Game;

namespace {

class SettingsControlsTest : public SettingsTests::SettingsFixture {
protected:
    // The two sprites differ in size as well as in name, so a test can tell from the state image's
    // size delta that it was resized along with the sprite swap.
    SettingsControlsTest() {
        WriteContent("sprites/on.json", R"({"type": "Engine.Sprite", "fields": {"_rect": [0, 0, 64, 32]}})");
        WriteContent("sprites/off.json", R"({"type": "Engine.Sprite", "fields": {"_rect": [0, 0, 40, 40]}})");
    }

    // A slider script whose control is a grandchild, with a title text.
    SettingsSlider& MakeSlider(const std::string& type, float min, float max) {
        // The title is wired by reference to the child with id 1, but no field names the control.
        // The script has to find the engine slider itself, two levels down under Row.
        // std::to_string writes plain decimals such as 0.100000, which JSON accepts as numbers.
        Build(R"({"objects": [{"name": "Slider", "components": [
            {"type": "Engine.RectTransform"},
            {"type": "Game.SettingsSlider", "fields": {"_txtTitle": {"ref": 1}, "_type": ")" +
              type + R"(", "_valueRange": [)" + std::to_string(min) + ", " + std::to_string(max) + R"(]}}],
          "children": [
            {"id": 1, "name": "Title", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Text"}]},
            {"name": "Row", "components": [{"type": "Engine.RectTransform"}], "children": [
              {"name": "Control", "components": [{"type": "Engine.RectTransform"}, {"type": "Engine.Slider"}]}]}]}]})");
        Step();
        // The lookup returns the first slider in the world, not necessarily the one just built, so
        // a test that needs a second slider must destroy the first.
        SettingsSlider* slider = GetWorld().FindFirstObjectByType<SettingsSlider>();
        EXPECT_NE(slider, nullptr);
        EXPECT_NE(slider->GetSlider(), nullptr);
        return *slider;
    }
    // Puts the button and the script on the root and the on/off picture on a child that the script
    // reaches through its _toggle reference. As with MakeSlider, the result is the first toggle
    // found in the world.
    SettingsToggle& MakeToggle(const std::string& type) {
        Build(R"({"objects": [{"name": "Toggle", "components": [
            {"type": "Engine.RectTransform"}, {"type": "Engine.Image"}, {"type": "Engine.Button"},
            {"type": "Game.SettingsToggle", "fields": {"_toggle": {"ref": 1}, "_type": ")" +
              type + R"(",
              "_toggleOn": {"asset": "sprites/on"}, "_toggleOff": {"asset": "sprites/off"}}}],
          "children": [{"id": 1, "name": "State", "components": [{"type": "Engine.RectTransform"},
                                                                   {"type": "Engine.Image"}]}]}]})");
        Step();
        return *GetWorld().FindFirstObjectByType<SettingsToggle>();
    }
    static Engine::Image& StateImage(SettingsToggle& toggle) {
        return *toggle.GetTransform().Find("State")->GetSceneObject().GetComponent<Engine::Image>();
    }
    // Sprites are told apart by name, here "on" and "off" after their content files. An image
    // without a sprite gives "none" instead of a null dereference.
    static std::string Shown(SettingsToggle& toggle) {
        const Engine::Image& image = StateImage(toggle);
        return image.GetSprite() != nullptr ? image.GetSprite()->GetName() : "none";
    }
    // Goes through the engine button, so the toggle's own click wiring is exercised as well as its
    // effect.
    static void Click(SettingsToggle& toggle) {
        toggle.GetSceneObject().GetComponent<Engine::Button>()->Press();
    }
};

TEST_F(SettingsControlsTest, ASliderShowsItsValueWithoutWritingItBackAndThenDrivesIt) {
    SettingsDataBlock::MusicVolume()->SetValue(1.5f);
    int writes = 0;
    // Subscribed after the value is set to 1.5 and before the slider exists, so the count covers
    // exactly what the slider writes while it is being set up.
    SettingsDataBlock::MusicVolume()->EventValueChanged.Add(
        Engine::Delegate<float>::From([&writes](float) { ++writes; }));

    SettingsSlider& slider = MakeSlider("Music", 0.0f, 1.0f);
    const Engine::Slider& control = *slider.GetSlider();
    const Engine::Text& title =
        *slider.GetTransform().Find("Title")->GetSceneObject().GetComponent<Engine::Text>();
    EXPECT_EQ(title.GetText(), "Music");
    EXPECT_FLOAT_EQ(control.GetMinValue(), 0.0f);
    EXPECT_FLOAT_EQ(control.GetMaxValue(), 1.0f);
    EXPECT_FLOAT_EQ(control.GetValue(), 1.0f) << "the control clamps what it shows";
    EXPECT_FLOAT_EQ(SettingsDataBlock::MusicVolume()->GetValue(), 1.5f) << "the stored value stays";
    EXPECT_EQ(writes, 0);

    // Moving the control is the one action that may write. It must raise the event once, which
    // also shows that the script does not answer its own change with a second write.
    slider.GetSlider()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(SettingsDataBlock::MusicVolume()->GetValue(), 0.25f);
    EXPECT_EQ(writes, 1);
    EXPECT_FLOAT_EQ(SettingsDataBlock::SoundVolume()->GetValue(), 1.0f) << "only the bound value moves";
}

TEST_F(SettingsControlsTest, EachSliderTypeIsTitledAndBoundToItsOwnValue) {
    struct Case {
        const char* type;
        const char* title;
        // A plain function pointer is enough because the lambdas capture nothing. The getter is
        // called afresh at each check, so the comparison uses the block's current value object.
        std::shared_ptr<SettingsDataBlock::FloatValue> (*value)();
    };
    const Case cases[] = {
        {"Sound", "Sound", [] { return SettingsDataBlock::SoundVolume(); }},
        {"Music", "Music", [] { return SettingsDataBlock::MusicVolume(); }},
        {"Sensitivity", "Sensitivity", [] { return SettingsDataBlock::Sensitivity(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_STREQ(SettingsSlider::TitleOf(Engine::EnumParse<SettingsSlider::Type>(c.type).value()),
                     c.title);
        SettingsSlider& slider = MakeSlider(c.type, 0.1f, 3.0f);
        // 2.0 lies inside the 0.1 to 3.0 range and differs from the default of 1.0, so reading it
        // back proves that the slider wrote to this value.
        slider.GetSlider()->SetValue(2.0f);
        EXPECT_FLOAT_EQ(c.value()->GetValue(), 2.0f);
        EXPECT_EQ(slider.Value(), c.value());
        // Without this the next MakeSlider call could find the old slider and check the wrong
        // binding.
        GetWorld().DestroyImmediate(slider.GetSceneObject());
        Step();
    }
}

TEST_F(SettingsControlsTest, AVolumeToggleTurnsOffToZeroAndOnAlwaysToOne) {
    SettingsSlider& slider = MakeSlider("Sound", 0.0f, 1.0f);
    SettingsToggle& toggle = MakeToggle("Sound");
    // Leaves the sound at 0.4, neither of the two values a toggle writes, so the clicks below show
    // whether the earlier volume is remembered. Any volume above zero counts as on here, and the
    // sequence runs 0.4, 0.0, 1.0.
    slider.GetSlider()->SetValue(0.4f);
    EXPECT_TRUE(toggle.IsOn());

    Click(toggle);
    EXPECT_FLOAT_EQ(SettingsDataBlock::SoundVolume()->GetValue(), 0.0f);
    EXPECT_EQ(Shown(toggle), "off");
    EXPECT_EQ(StateImage(toggle).GetRectTransform().GetSizeDelta(), Engine::Vector2(40, 40)) << "native size";

    Click(toggle);
    EXPECT_FLOAT_EQ(SettingsDataBlock::SoundVolume()->GetValue(), 1.0f) << "not the 0.4 set before";
    EXPECT_EQ(Shown(toggle), "on");
    EXPECT_EQ(StateImage(toggle).GetRectTransform().GetSizeDelta(), Engine::Vector2(64, 32));
}

TEST_F(SettingsControlsTest, AToggleShowsAChangeMadeElsewhereOnlyAtItsNextRefresh) {
    SettingsToggle& toggle = MakeToggle("Music");
    EXPECT_EQ(Shown(toggle), "on") << "refreshed on its first frame";
    // Written straight to the block, past the toggle. The picture stays "on" after this until
    // Refresh reads the value again, so code that changes a volume elsewhere has to refresh a
    // visible toggle.
    SettingsDataBlock::MusicVolume()->SetValue(0.0f);
    EXPECT_EQ(Shown(toggle), "on");
    toggle.Refresh();
    EXPECT_EQ(Shown(toggle), "off");
}

TEST_F(SettingsControlsTest, TheVibrationToggleFlipsTheFlagAndThroughTheWiringTheHaptics) {
    // Init links the stored flag to the haptics service. The toggle itself only changes the stored
    // flag, so the link must exist before the click for Vibration::Enabled to follow.
    SettingsInit::Init();
    SettingsToggle& toggle = MakeToggle("Vibration");
    Click(toggle);
    EXPECT_FALSE(SettingsDataBlock::Vibration()->GetValue());
    EXPECT_FALSE(VxFramework::Vibration::Enabled());
    EXPECT_EQ(Shown(toggle), "off");
    EXPECT_FLOAT_EQ(SettingsDataBlock::SoundVolume()->GetValue(), 1.0f);
}

} // namespace
