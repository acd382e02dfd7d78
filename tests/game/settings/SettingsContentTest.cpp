/*
 * Loads the real settings screen from the game's content, instantiates it under a canvas and
 * checks what its controls are bound to. After one step it collects the sliders, toggles and ad
 * buttons in the world and compares their types, titles and placements with the expected sets. A
 * final look at the log catches content errors that no single lookup would show.
 */
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/Enum.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsButton.h"
#include "game/settings/SettingsSlider.h"
#include "game/settings/SettingsToggle.h"
#include "tests/game/settings/SettingsFixture.h"

using namespace Game;

namespace {

class SettingsContentTest : public SettingsTests::SettingsFixture {
protected:
    // The base constructor has already run, so this path takes over from the temporary content
    // folder and the templates come from the real content.
    SettingsContentTest() { Engine::Application::SetDataPath(CLASSROOM_CONTENT_DIR); }
};

TEST_F(SettingsContentTest, TheSettingsScreenBindsEverySettingAndAsksForItsPlacements) {
    auto* asset = Engine::Resources::Load<Engine::TemplateAsset>("templates/settings/SettingsView");
    ASSERT_NE(asset, nullptr);
    Engine::SceneObject& canvas = GetWorld().CreateObject("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::Instantiate(*asset, &canvas.GetTransform());
    Step();

    // Keyed by type name, so the comparison does not depend on the order in which objects are
    // found. Two sliders of one type would share a key and show up as one entry.
    std::map<std::string, std::string> sliders;
    for (const SettingsSlider* slider : GetWorld().FindObjectsByType<SettingsSlider>()) {
        ASSERT_NE(slider->GetSlider(), nullptr);
        EXPECT_LT(slider->GetSlider()->GetMinValue(), slider->GetSlider()->GetMaxValue());
        sliders[Engine::EnumToString(slider->BoundType())] =
            slider->GetTransform().Find("Title")->GetSceneObject().GetComponent<Engine::Text>()->GetText();
    }
    EXPECT_EQ(sliders, (std::map<std::string, std::string>{
                           {"Music", "Music"}, {"Sensitivity", "Sensitivity"}, {"Sound", "Sound"}}));
    std::set<std::string> toggles;
    for (const SettingsToggle* toggle : GetWorld().FindObjectsByType<SettingsToggle>()) {
        toggles.insert(Engine::EnumToString(toggle->BoundType()));
    }
    EXPECT_EQ(toggles, (std::set<std::string>{"Music", "Sound", "Vibration"}));
    // A set for the same reason: a placement used by several buttons counts once, while an
    // unexpected or absent one fails the comparison.
    std::set<std::string> placements;
    for (const AdsButton* button : GetWorld().FindObjectsByType<AdsButton>()) {
        placements.insert(Engine::EnumToString(button->Placement()));
    }
    EXPECT_EQ(placements, (std::set<std::string>{"Settings_Button_Close", "Settings_Button_Home"}));
    EXPECT_EQ(LoggedErrors(), "");
}

} // namespace
