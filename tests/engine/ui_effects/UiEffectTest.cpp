/*
 * Checks that named presets are read from content files and applied to a UiEffect. Most tests
 * write small JSON presets into a temporary content folder, which must be set up before
 * WriteContent, and then call LoadPreset and read the look back. One test uses the shipped content
 * instead, and the last gets its preset through a template's field rather than a call. Failed
 * lookups and out-of-range values are checked through the error log as well as the resulting look.
 */
#include "engine/ui_effects/UiEffect.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/content/EngineTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/ui_effects/UiEffectPreset.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

class UiEffectTest : public UiFixture {
protected:
    UiEffectTest() { RegisterEngineTypes(); }

    UiEffect& MakeEffect() {
        Image& image = MakeBox("Title", MakeCanvas().GetTransform(), 0, 0, 100, 40);
        return image.GetSceneObject().AddComponent<UiEffect>();
    }
};

TEST_F(UiEffectTest, ShippedGrayscalePresetDrainsColour) {
    const std::string previous = Application::DataPath();
    Application::SetDataPath(CLASSROOM_CONTENT_DIR);
    UiEffect& effect = MakeEffect();
    const bool loaded = effect.LoadPreset("Grayscale");
    // The data path is global, and a failing ASSERT leaves the test at once, so it is restored
    // before the checks; otherwise later tests could run with the shipped folder.
    Application::SetDataPath(previous);

    ASSERT_TRUE(loaded);
    EXPECT_EQ("Grayscale", effect.GetPresetName());
    EXPECT_FLOAT_EQ(1.0f, effect.GetGrayscale());
    EXPECT_EQ(0, _log.Count(LogLevel::Error));
}

TEST_F(UiEffectTest, PresetValuesReplaceTheCurrentLook) {
    UseContentFolder();
    WriteContent("ui_effects/Dim.json", R"({"type": "Engine.UiEffectPreset",
        "fields": {"_grayscale": 0.5, "_tint": [0.5, 0.25, 1, 1], "_blur": 3}})");
    UiEffect& effect = MakeEffect();
    // A value the preset also sets, so the 3 read back below shows that loading replaces the old
    // blur rather than keeping or adding to it.
    effect.SetBlur(9.0f);

    ASSERT_TRUE(effect.LoadPreset("Dim"));
    EXPECT_FLOAT_EQ(0.5f, effect.GetGrayscale());
    EXPECT_EQ(Color(0.5f, 0.25f, 1.0f, 1.0f), effect.GetTint());
    EXPECT_FLOAT_EQ(3.0f, effect.GetBlur());

    effect.Clear();
    EXPECT_EQ("", effect.GetPresetName());
    EXPECT_FLOAT_EQ(0.0f, effect.GetGrayscale());
    EXPECT_EQ(Color::White, effect.GetTint());
}

TEST_F(UiEffectTest, UnknownPresetIsLoggedAndKeepsTheLook) {
    UseContentFolder();
    WriteContent("ui_effects/Gray.json", R"({"type": "Engine.UiEffectPreset", "fields": {"_grayscale": 1}})");
    UiEffect& effect = MakeEffect();
    ASSERT_TRUE(effect.LoadPreset("Gray"));

    // The last name would lead back to the existing Gray file if it were joined to the folder as a
    // path, so it shows that a name is not followed that way.
    for (const char* name : {"Sepia", "", "../ui_effects/Gray"}) {
        // Cleared for each name, so the error found below belongs to this attempt.
        _log.Clear();
        EXPECT_FALSE(effect.LoadPreset(name)) << name;
        EXPECT_TRUE(HasError("unknown preset \"" + std::string(name) + "\"")) << name;
        EXPECT_EQ("Gray", effect.GetPresetName());
        EXPECT_FLOAT_EQ(1.0f, effect.GetGrayscale());
    }
}

TEST_F(UiEffectTest, BadPresetValuesAreContentErrorsAndClamped) {
    UseContentFolder();
    WriteContent("ui_effects/Wild.json", R"({"type": "Engine.UiEffectPreset",
        "fields": {"_grayscale": 4, "_blur": -2}})");
    UiEffect& effect = MakeEffect();

    // Out-of-range values do not make the load fail: grayscale 4 becomes 1, blur -2 becomes 0, and
    // each is logged under its field name.
    ASSERT_TRUE(effect.LoadPreset("Wild"));
    EXPECT_FLOAT_EQ(1.0f, effect.GetGrayscale());
    EXPECT_FLOAT_EQ(0.0f, effect.GetBlur());
    EXPECT_TRUE(HasError("_grayscale"));
    EXPECT_TRUE(HasError("_blur"));
}

TEST_F(UiEffectTest, PresetFieldLoadsAtCreation) {
    UseContentFolder();
    WriteContent("ui_effects/Gray.json", R"({"type": "Engine.UiEffectPreset", "fields": {"_grayscale": 1}})");
    WriteContent("Item.json", R"({"objects": [{"name": "Item", "components": [
        {"type": "RectTransform"}, {"type": "Image"},
        {"type": "Engine.UiEffect", "fields": {"_preset": "Gray"}}]}]})");
    auto* item = Resources::Load<TemplateAsset>("Item");
    ASSERT_NE(nullptr, item);
    // Nothing here calls LoadPreset and no frame is stepped: the _preset field alone has to bring
    // in the look while the copy is created.
    SceneObject& copy = Instantiate(*item, &MakeCanvas().GetTransform());
    const UiEffect* effect = copy.GetComponent<UiEffect>();
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ("Gray", effect->GetPresetName());
    EXPECT_FLOAT_EQ(1.0f, effect->GetGrayscale());
}

} // namespace
