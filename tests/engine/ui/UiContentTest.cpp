/*
 * Writes a small screen as JSON files, loads and instantiates it, then taps its button to show
 * that content alone can wire up a working UI. The first test follows that whole path, from the
 * sprite and template files through component fields and references to listener actions. The
 * second checks that registering the UI types, which such content depends on by name, can be
 * repeated.
 */
#include <gtest/gtest.h>

#include "engine/content/ActionRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

class UiContentTest : public UiFixture {};

TEST_F(UiContentTest, ScreensBuildFromContent) {
    // The content folder has to be in place before the files are written and loaded.
    UseContentFolder();
    WriteContent("sprites/Dot.json", R"({"type": "Engine.Sprite", "fields": {"_textureSize": [8, 8]}})");
    // The button's listeners point at ids 7 and 8, which belong to objects further down, so
    // references must be resolved after the objects exist. Type names appear both short, as in
    // "Canvas", and in full, as in "Engine.Slider", and both forms must load. Enumeration values
    // are given by name.
    WriteContent("ui/Volume.json", R"({"objects": [{
      "name": "Screen",
      "components": [
        {"type": "Canvas", "fields": {"_sortingOrder": 2}},
        {"type": "CanvasScaler", "fields": {"_scaleMode": "ScaleWithScreenSize", "_referenceResolution": [400, 300]}}
      ],
      "children": [
        {"name": "Mute", "components": [
          {"type": "RectTransform", "fields": {"_anchorMin": [1, 1], "_anchorMax": [1, 1], "_pivot": [1, 1],
                                               "_anchoredPosition": [-10, -10], "_sizeDelta": [40, 20]}},
          {"type": "Image", "fields": {"_sprite": {"asset": "sprites/Dot"}, "_type": "Filled", "_fillAmount": 0.5}},
          {"type": "Button", "fields": {"_onClick": {"listeners": [
            {"target": {"ref": 7}, "action": "SetValue", "argument": 0.25},
            {"target": {"ref": 8}, "action": "SetText", "argument": "muted"}]}}}
        ]},
        {"name": "Volume", "components": [
          {"type": "Engine.Slider", "id": 7, "fields": {"_maxValue": 1, "_value": 1}}
        ]},
        {"name": "Label", "components": [{"type": "Text", "id": 8, "fields": {"_text": "on", "_fontSize": 20}}]}
      ]}]})");
    const TemplateAsset* screen = Resources::Load<TemplateAsset>("ui/Volume");
    // Loading can give null, and the next line dereferences the result, so the test has to stop
    // here.
    ASSERT_NE(nullptr, screen);
    SceneObject& root = Instantiate(*screen);
    ASSERT_FALSE(_log.Contains(LogLevel::Error, "")) << "content errors";

    Canvas* canvas = root.GetComponent<Canvas>();
    ASSERT_NE(nullptr, canvas);
    EXPECT_EQ(2, canvas->GetSortingOrder());
    // The reference size is 400 x 300 on a screen of 800 x 600, hence a scale of 2.
    EXPECT_FLOAT_EQ(2, canvas->GetScaleFactor());
    SceneObject& mute = root.GetTransform().Find("Mute")->GetSceneObject();
    const auto corners = mute.GetComponent<RectTransform>()->GetWorldCorners();
    // The 40 x 20 button sits 10 units in from the top-right corner, which is 80 x 40 pixels with
    // a 20 pixel margin: x 700..780 and y 540..580.
    ExpectNear({800 - 20 - 80, 600 - 20 - 40, 0}, corners[0]);
    ExpectNear({800 - 20, 600 - 20, 0}, corners[2]);
    Image& image = *mute.GetComponent<Image>();
    EXPECT_EQ(ImageType::Filled, image.GetImageType());
    EXPECT_FLOAT_EQ(0.5f, image.GetFillAmount());
    // The sprite comes from a separate file named in the image's fields; its texture size shows
    // that the right one was loaded.
    ASSERT_NE(nullptr, image.GetSprite());
    EXPECT_EQ(Vector2Int(8, 8), image.GetSprite()->GetTextureSize());

    // The point lies inside the button. One click has to run both listeners, taking the slider
    // from 1 to 0.25 and the label from "on" to "muted".
    Tap({770, 570});
    Slider& volume = *root.GetTransform().Find("Volume")->GetSceneObject().GetComponent<Slider>();
    EXPECT_FLOAT_EQ(0.25f, volume.GetValue());
    EXPECT_EQ("muted", root.GetTransform().Find("Label")->GetSceneObject().GetComponent<Text>()->GetText());
}

TEST_F(UiContentTest, RegistrationIsRepeatable) {
    // The second call must neither fail nor replace what the first one set up; the lookup below
    // still has to return the same type object.
    RegisterUiTypes();
    RegisterUiTypes();
    EXPECT_EQ(&Button::StaticType(), TypeRegistry::FindByFullName("Engine.Button"));
    // Listeners in content name their action as text, so these entries are what makes such a name
    // callable on the component.
    EXPECT_NE(nullptr, ActionRegistry::Find(Slider::StaticType(), "SetValue"));
    EXPECT_NE(nullptr, ActionRegistry::Find(Button::StaticType(), "SetInteractable"));
}

} // namespace
