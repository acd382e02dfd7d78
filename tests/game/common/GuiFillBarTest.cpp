/*
 * Checks that a fill bar keeps its stored value, its image's fill amount and its text in step,
 * both when the value is set at once and while it is animated. The bar is loaded from a small JSON
 * template, so the references between its components are resolved as they are for real content.
 * The tests then drive it through SetRange, SetValue and SetValueWithAnimation and read back what
 * is shown.
 */
#include "game/common/GuiFillBar.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace Game;

namespace {

// A bar authored in content: a filled image and a text on one object.
class GuiFillBarTest : public UiTests::UiFixture {
protected:
    // The bar's type is registered before Instantiate so that the name "Game.GuiFillBar" in the
    // JSON can be resolved. Ids 2 and 3 are what the two "ref" fields point at.
    GuiFillBarTest() {
        TypeRegistry::Register(GuiFillBar::StaticType());
        UseContentFolder();
        WriteContent("Bar.json", R"({"objects": [{"id": 1, "name": "Bar", "components": [
            {"type": "Engine.RectTransform"},
            {"type": "Engine.Image", "id": 2, "fields": {"_type": "Filled"}},
            {"type": "Engine.Text", "id": 3},
            {"type": "Game.GuiFillBar", "fields": {"_imgFill": {"ref": 2}, "_txtValue": {"ref": 3}}}]}]})");
        SceneObject& bar = Instantiate(*Resources::Load<TemplateAsset>("Bar"));
        _image = bar.GetComponent<Image>();
        _text = bar.GetComponent<Text>();
        _bar = bar.GetComponent<GuiFillBar>();
    }
    // The time scale outlives a test, so it is restored here even if a check fails during the
    // paused part.
    ~GuiFillBarTest() override { Time::SetTimeScale(1.0f); }

    float Fill() const { return _image->GetFillAmount(); }
    const std::string& Shown() const { return _text->GetText(); }

    Image* _image = nullptr;
    Text* _text = nullptr;
    GuiFillBar* _bar = nullptr;
};

TEST_F(GuiFillBarTest, ShowsTheValueClampedToItsRange) {
    struct Case {
        float Min;
        float Max;
        float Value;
        float Stored;
        float Fill;
        const char* Text;
    };
    // Fill is (value - min) / (max - min): 75 in 50..150 gives 25 / 100 = 0.25. The empty range
    // 10..10 has no width to divide by and must give 0. The text shows whole numbers, so 42.5
    // reads "43" while the stored value keeps its fraction.
    const Case cases[] = {
        {0, 100, 150, 100, 1.0f, "100"}, {0, 100, -5, 0, 0.0f, "0"},   {0, 100, 42.5f, 42.5f, 0.425f, "43"},
        {50, 150, 75, 75, 0.25f, "75"},  {10, 10, 10, 10, 0.0f, "10"}, {10, 10, 30, 10, 0.0f, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Min) + ".." + std::to_string(c.Max) + " <- " + std::to_string(c.Value));
        _bar->SetRange(c.Min, c.Max);
        _bar->SetValue(c.Value);
        EXPECT_FLOAT_EQ(c.Stored, _bar->CurrentValue());
        EXPECT_NEAR(c.Fill, Fill(), 1e-6f);
        EXPECT_EQ(c.Text, Shown());
    }
    // A narrower range pulls the current value in and shows it at once.
    _bar->SetRange(0, 100);
    _bar->SetValue(80);
    _bar->SetRange(0, 40);
    EXPECT_FLOAT_EQ(40.0f, _bar->CurrentValue());
    EXPECT_FLOAT_EQ(1.0f, Fill());
    EXPECT_EQ("40", Shown());
}

TEST_F(GuiFillBarTest, AnimationOnGameTimeRestartsFromWhereItStands) {
    _bar->SetValue(0);
    _bar->SetValueWithAnimation(100);
    // Nine frames are 0.15 s, which has to fall inside the animation for the checks on either side
    // to hold.
    Step(9, 1.0f / 60.0f);
    const float halfway = _bar->CurrentValue();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 100.0f);
    EXPECT_NEAR(halfway / 100.0f, Fill(), 1e-5f);

    // Paused game time holds it.
    Time::SetTimeScale(0.0f);
    Step(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(halfway, _bar->CurrentValue());
    Time::SetTimeScale(1.0f);

    // A new target kills the old animation without completing it and starts from the value shown.
    _bar->SetValueWithAnimation(0);
    // Completing the old animation would have jumped to 100, and starting at the target would give
    // 0; a value strictly between 0 and the held one rules out both.
    Step(1, 1.0f / 60.0f);
    EXPECT_LT(_bar->CurrentValue(), halfway);
    EXPECT_GT(_bar->CurrentValue(), 0.0f);
    Step(30, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(0.0f, _bar->CurrentValue());
    EXPECT_EQ("0", Shown());
}

} // namespace
