/*
 * Sends pointer events directly to the scaling component, steps past its tween and reads the local
 * scale that results. The rest scale is 1.0 and the pressed scale 0.9 unless a test changes them.
 * Whether the pointer is held down carries over between events, so the order of calls decides the
 * expected scale.
 */
#include "framework/ui/GuiGraphicScale.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"
#include "tests/framework/ui/UiComponentFixture.h"

using namespace Engine;
using namespace VxFramework;
using namespace UiComponentTests;

namespace {

class GuiGraphicScaleTest : public UiComponentFixture {
protected:
    GuiGraphicScaleTest() : _scale(MakeChild("Element", MakeCanvas()).AddComponent<GuiGraphicScale>()) {}

    // Longer than the 0.1 s tween.
    void Settle() { Step(12, 1.0f / 60.0f); }
    float Scale() const { return _scale.GetTransform().GetLocalScale().x; }

    PointerEventData _event;
    GuiGraphicScale& _scale;
};

TEST_F(GuiGraphicScaleTest, PressDragOutDragInReleaseFollowsThePointer) {
    // This local type hides the fixture's Step function inside the test, so frames are advanced
    // through Settle.
    struct Step {
        void (GuiGraphicScale::*Event)(PointerEventData&);
        float Expected;
    };
    // The rows form one continuous gesture, not separate cases. Entering gives 0.9 in the third
    // row because the press is still held, but 1.0 in the fifth because the pointer was released
    // in between.
    const Step steps[] = {{&GuiGraphicScale::OnPointerDown, 0.9f},  {&GuiGraphicScale::OnPointerExit, 1.0f},
                          {&GuiGraphicScale::OnPointerEnter, 0.9f}, {&GuiGraphicScale::OnPointerUp, 1.0f},
                          {&GuiGraphicScale::OnPointerEnter, 1.0f}, {&GuiGraphicScale::OnPointerClick, 1.0f}};
    int index = 0;
    for (const Step& step : steps) {
        (_scale.*step.Event)(_event);
        Settle();
        EXPECT_NEAR(step.Expected, Scale(), 1e-4f) << "step " << index++;
    }
}

TEST_F(GuiGraphicScaleTest, RunsOnUnscaledTime) {
    // A tween on scaled time would stay at 1.0 here, so reaching 0.9 proves that it ignores the
    // time scale.
    GetWorld().GetTime().TimeScale = 0.0f;
    _scale.OnPointerDown(_event);
    Settle();
    EXPECT_NEAR(0.9f, Scale(), 1e-4f);
}

TEST_F(GuiGraphicScaleTest, DeactivationMidPressRestoresRestScaleAndForgetsThePress) {
    _scale.OnPointerDown(_event);
    Settle();
    _scale.SetEnabled(false);
    // Checked without settling first: disabling restores the rest scale at once instead of playing
    // a tween back.
    EXPECT_NEAR(1.0f, Scale(), 1e-4f);
    EXPECT_FALSE(_scale.IsDown());

    _scale.SetEnabled(true);
    _scale.OnPointerEnter(_event);
    Settle();
    EXPECT_NEAR(1.0f, Scale(), 1e-4f) << "hovering without a press does not scale down";

    // The pair holds the rest scale and then the pressed scale. Earlier presses already ran a
    // tween to 0.9, so ending at 0.5 shows that it is not reused with old values.
    _scale.SetScaleValue({1.0f, 0.5f});
    _scale.OnPointerDown(_event);
    Settle();
    EXPECT_NEAR(0.5f, Scale(), 1e-4f) << "the next press builds a new tween";
}

TEST_F(GuiGraphicScaleTest, ScalesTheConfiguredTarget) {
    SceneObject& other = GetWorld().CreateObject("Other");
    _scale.SetTarget(&other.GetTransform());
    _scale.ScaleUp();
    Settle();
    // Reads y on the target, while Scale reads x on the component's own object, which must stay at
    // rest.
    EXPECT_NEAR(0.9f, other.GetTransform().GetLocalScale().y, 1e-4f);
    EXPECT_NEAR(1.0f, Scale(), 1e-4f);
}

} // namespace
