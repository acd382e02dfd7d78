/*
 * Presses and drags a slider on screen and checks its value, the listener's reports and the
 * placement of the fill and the handle. The slider shows its value by moving the anchors of those
 * two rectangles, so the tests read the anchors or corners back. The track covers x 100..300 for
 * values 0..10, which makes 20 pixels one unit.
 */
#include "engine/ui/Slider.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

class SliderTest : public UiFixture {
protected:
    // A 200 x 20 slider at (100, 100) with stretched fill and handle areas and a 20-wide handle.
    SliderTest()
        : _canvas(MakeCanvas()), _background(MakeBox("Slider", _canvas.GetTransform(), 100, 100, 200, 20)),
          _slider(_background.GetSceneObject().AddComponent<Slider>()) {
        Transform& root = _background.GetTransform();
        RectTransform& fillArea = MakeRect("Fill Area", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        _fill = &MakeRect("Fill", fillArea.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform& handleArea =
            MakeRect("Handle Area", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        _handle =
            &MakeRect("Handle", handleArea.GetTransform(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
        // The listener is attached after the setup calls, so the recorded values start empty.
        _slider.SetFillRect(_fill);
        _slider.SetHandleRect(_handle);
        _slider.SetMaxValue(10);
        _slider.GetOnValueChanged().AddListener(
            Delegate<float>::From([this](float value) { _values.push_back(value); }));
    }

    float HandleCentreX() {
        const auto corners = _handle->GetWorldCorners();
        return (corners[0].x + corners[2].x) * 0.5f;
    }

    // The constructor makes the slider from the background and the background from the canvas,
    // which relies on this declaration order.
    Canvas& _canvas;
    Image& _background;
    Slider& _slider;
    RectTransform* _fill = nullptr;
    RectTransform* _handle = nullptr;
    std::vector<float> _values;
};

TEST_F(SliderTest, PressingAndDraggingMoveTheValue) {
    Down({150, 110});
    StepFrame();
    EXPECT_FLOAT_EQ(2.5f, _slider.GetValue());
    // Dragging starts without the threshold.
    Move({155, 110});
    StepFrame();
    Move({250, 110});
    StepFrame();
    EXPECT_FLOAT_EQ(7.5f, _slider.GetValue());
    EXPECT_NEAR(250, HandleCentreX(), 1e-3f);
    EXPECT_FLOAT_EQ(0.75f, _fill->GetAnchorMax().x);
    Move({400, 110});
    StepFrame();
    Up({400, 110});
    StepFrame();
    // The last move goes 100 pixels past the track's end and is held at 10; the release adds no
    // further report.
    EXPECT_EQ((std::vector<float>{2.5f, 2.75f, 7.5f, 10}), _values);
    EXPECT_NEAR(300, HandleCentreX(), 1e-3f);
    const auto fillCorners = _fill->GetWorldCorners();
    EXPECT_NEAR(100, fillCorners[0].x, 1e-3f);
    EXPECT_NEAR(300, fillCorners[2].x, 1e-3f);
}

// At value 5 the handle is centred on x 200 and covers 190..210. Pressing at 205 therefore grabs
// it 5 pixels right of centre without changing the value, and moving to 255 puts the centre at
// 250, which is 7.5. Without that offset the result would be 7.75.
TEST_F(SliderTest, GrabbingTheHandleKeepsTheGrabPoint) {
    _slider.SetValue(5);
    _values.clear();
    Down({205, 110});
    StepFrame();
    EXPECT_TRUE(_values.empty());
    Move({255, 110});
    StepFrame();
    EXPECT_FLOAT_EQ(7.5f, _slider.GetValue());
}

TEST_F(SliderTest, ValueRules) {
    _slider.SetValue(12);
    EXPECT_FLOAT_EQ(10, _slider.GetValue());
    _slider.SetValue(12);
    // One report is expected from three calls: the second 12 is held at 10 again and changes
    // nothing, and the last call is silent by design.
    _slider.SetValueWithoutNotify(4);
    EXPECT_EQ((std::vector<float>{10}), _values);

    // A bound that cuts the value moves it and reports it.
    _slider.SetMaxValue(3);
    EXPECT_FLOAT_EQ(3, _slider.GetValue());
    EXPECT_EQ((std::vector<float>{10, 3}), _values);

    // Whole numbers round half to even.
    _slider.SetMaxValue(10);
    _slider.SetWholeNumbers(true);
    // Both values are exact ties. Rounding half up would turn 2.5 into 3, and the even neighbour
    // is 2.
    _slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(2, _slider.GetValue());
    _slider.SetValue(3.5f);
    EXPECT_FLOAT_EQ(4, _slider.GetValue());
    EXPECT_FLOAT_EQ(0.4f, _slider.GetNormalizedValue());

    // Bounds in the wrong order still bound the value.
    _slider.SetWholeNumbers(false);
    // With the minimum at 8 and the maximum at 6, asking for 0 gives 6, the smaller of the two.
    _slider.SetMinValue(8);
    _slider.SetMaxValue(6);
    _slider.SetValue(0);
    EXPECT_FLOAT_EQ(6, _slider.GetValue());
}

TEST_F(SliderTest, ReversedDirectionAndNoInteraction) {
    _slider.SetDirection(SliderDirection::RightToLeft);
    // x 150 is 150 pixels from the right end, where the value now starts: 150 / 200 * 10 = 7.5.
    // The fill covers the same stretch, from 0.25 to the right edge.
    Tap({150, 110});
    EXPECT_FLOAT_EQ(7.5f, _slider.GetValue());
    EXPECT_FLOAT_EQ(0.25f, _fill->GetAnchorMin().x);
    EXPECT_FLOAT_EQ(1, _fill->GetAnchorMax().x);

    _slider.SetInteractable(false);
    // An active slider would go to 2.5 here.
    Tap({250, 110});
    EXPECT_FLOAT_EQ(7.5f, _slider.GetValue());
}

} // namespace
