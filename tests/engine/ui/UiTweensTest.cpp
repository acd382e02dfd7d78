/*
 * Runs the UI tweens on real components and samples them in mid-flight and after the end. Each
 * test starts its tweens, advances the world in steps of a sixtieth of a second or the default
 * step, and reads the properties back. Linear easing makes the midpoints predictable, so the
 * halfway checks are plain averages with a tolerance of about one frame. The last test covers
 * lifetime: a tween ends when its target is destroyed.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteView.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

class UiTweensTest : public UiFixture {
protected:
    // Half of a one-second linear tween at 60 frames per second.
    void HalfWay() { Step(30, 1.0f / 60.0f); }
    // Called after HalfWay, this brings the total to 70 frames, past the 60 a one-second tween
    // needs, so rounding in the frame time cannot leave it unfinished.
    void Finish() { Step(40, 1.0f / 60.0f); }
};

TEST_F(UiTweensTest, RectangleTweensMoveAnchoredPositionAndSize) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect =
        MakeRect("Box", canvas.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    rect.SetAnchoredPosition3D({0, 0, 4});
    UiTweens::AnchorPos(rect, {100, -50}, 1.0f).SetEase(Ease::Linear);
    UiTweens::SizeDelta(rect, {200, 300}, 1.0f).SetEase(Ease::Linear);
    HalfWay();
    // One frame moves x by 100 / 60, about 1.7, so a tolerance of 2 allows for being a frame off.
    // The height changes by 200 / 60, about 3.3 a frame, hence 4 below.
    ExpectNear(Vector2(50, -25), rect.GetAnchoredPosition(), 2.0f);
    ExpectNear(Vector2(150, 200), rect.GetSizeDelta(), 4.0f);
    EXPECT_FLOAT_EQ(4, rect.GetAnchoredPosition3D().z) << "the 2D form keeps z";
    Finish();
    ExpectNear(Vector2(100, -50), rect.GetAnchoredPosition());
    ExpectNear(Vector2(200, 300), rect.GetSizeDelta());

    UiTweens::AnchorPos3D(rect, {0, 0, -6}, 1.0f).SetEase(Ease::Linear);
    HalfWay();
    // z runs from 4 to -6, so its midpoint is -1; a frame is worth about 0.17.
    EXPECT_NEAR(-1, rect.GetAnchoredPosition3D().z, 0.2f);
    Finish();
    ExpectNear(Vector3(0, 0, -6), rect.GetAnchoredPosition3D());
}

TEST_F(UiTweensTest, SnappingWritesWholeNumbers) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect =
        MakeRect("Box", canvas.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    UiTweens::AnchorPos(rect, {10, 10}, 1.0f, true).SetEase(Ease::Linear);
    // After 7 of 60 frames the unrounded value would be near 10 * 7 / 60 = 1.17, so a tween that
    // did not snap would fail the checks.
    Step(7, 1.0f / 60.0f);
    const Vector2 position = rect.GetAnchoredPosition();
    EXPECT_FLOAT_EQ(std::round(position.x), position.x);
    EXPECT_FLOAT_EQ(std::round(position.y), position.y);
}

TEST_F(UiTweensTest, AlphaTweensKeepTheColourChannels) {
    Canvas& canvas = MakeCanvas();
    CanvasGroup& group = canvas.GetSceneObject().AddComponent<CanvasGroup>();
    Image& image = MakeBox("Image", canvas.GetTransform(), 0, 0, 10, 10);
    SpriteView& view = GetWorld().CreateObject("View").AddComponent<SpriteView>();
    // The red, green and blue values differ from one another, so a fade that overwrote or mixed
    // them would show in the final comparisons.
    image.SetColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    view.SetColor(Color(0.8f, 0.6f, 0.4f, 0.0f));

    UiTweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    UiTweens::Fade(image, 0.5f, 1.0f).SetEase(Ease::Linear);
    UiTweens::Fade(view, 1.0f, 1.0f).SetEase(Ease::Linear);
    HalfWay();
    EXPECT_NEAR(0.5f, group.GetAlpha(), 0.02f);
    // The image fades from 1 to 0.5, so halfway is 0.75, not 0.5 as for the other two.
    EXPECT_NEAR(0.75f, image.GetColor().A, 0.02f);
    EXPECT_NEAR(0.5f, view.GetColor().A, 0.02f);
    Finish();
    EXPECT_FLOAT_EQ(0.0f, group.GetAlpha());
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.5f), image.GetColor());
    EXPECT_EQ(Color(0.8f, 0.6f, 0.4f, 1.0f), view.GetColor());
}

TEST_F(UiTweensTest, ColourTweensReachTheEndColour) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeBox("Image", canvas.GetTransform(), 0, 0, 10, 10);
    SpriteView& view = GetWorld().CreateObject("View").AddComponent<SpriteView>();
    UiTweens::ColorTo(image, Color(1, 0, 0, 0.5f), 1.0f).SetEase(Ease::Linear);
    UiTweens::ColorTo(view, Color(0, 0, 1, 0), 1.0f).SetEase(Ease::Linear);
    HalfWay();
    EXPECT_NEAR(0.5f, image.GetColor().G, 0.02f);
    EXPECT_NEAR(0.5f, view.GetColor().A, 0.02f);
    Finish();
    EXPECT_EQ(Color(1, 0, 0, 0.5f), image.GetColor());
    EXPECT_EQ(Color(0, 0, 1, 0), view.GetColor());
}

TEST_F(UiTweensTest, DestroyingTheTargetKillsTheTween) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeBox("Image", canvas.GetTransform(), 0, 0, 10, 10);
    Tween tween = UiTweens::Fade(image, 0.0f, 1.0f);
    Step();
    EXPECT_TRUE(tween.IsActive());
    // From here on the image reference must not be used; the Tween handle can still be asked for
    // its state.
    GetWorld().Destroy(image.GetSceneObject());
    Step(3);
    EXPECT_FALSE(tween.IsActive());
}

} // namespace
