/*
 * Checks how anchors, pivot, anchored position and size delta turn into rectangles, and how those
 * follow changes to the screen, the parent or the transform. Layout values are given in canvas
 * units, while world corners come out in screen pixels, which is why expected numbers are often
 * doubled. Corners are read straight after a change, without stepping a frame, so these queries
 * must bring the layout up to date themselves. The recurring rule is that the anchored position
 * stays fixed unless the object itself is moved.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

// Both axes give the same ratio, 1600 / 800 and 1200 / 600, so the scale is 2 whichever axis the
// scaler matches.
class RectTransformTest : public UiFixture {
protected:
    // A 1600 x 1200 screen under a canvas scaled for 800 x 600: 2 pixels per canvas unit.
    RectTransformTest() : _canvas(MakeCanvas()) {
        Screen::SetResolution(1600, 1200);
        CanvasScaler& scaler = _canvas.GetSceneObject().AddComponent<CanvasScaler>();
        scaler.SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({800, 600});
    }

    Transform& CanvasTransform() { return _canvas.GetTransform(); }

    Canvas& _canvas;
};

// One layout with its expected result; the inputs are in canvas units.
struct LayoutCase {
    const char* Name;
    Vector2 AnchorMin, AnchorMax, Pivot, Anchored, SizeDelta;
    // Expected, in canvas units and in screen pixels.
    Vector2 Size;
    Vector2 PixelMin, PixelMax;
};

TEST_F(RectTransformTest, LaysOutAgainstTheScaledCanvasRect) {
    // In the last case the anchors span x 200..600 of the 800-wide canvas, giving a width of 400.
    // The pivot's x of 0 picks the left end, 200, and the offset of 10 puts the left edge at 210,
    // or pixel 420. The top sits at 300 units, pixel 600, and the height of 30 reaches down to
    // pixel 540.
    const LayoutCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {100, 50},
         {700, 550},
         {900, 650}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {780, 560},
         {20, 40},
         {1580, 1160}},
        {"top-right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 100},
         {100, 100},
         {1380, 980},
         {1580, 1180}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 60}, {800, 60}, {0, 10}, {1600, 130}},
        {"pivot top-left in a half-width band",
         {0.25f, 0.5f},
         {0.75f, 0.5f},
         {0, 1},
         {10, 0},
         {0, 30},
         {400, 30},
         {420, 540},
         {1220, 600}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform& rect =
            MakeRect(c.Name, CanvasTransform(), c.AnchorMin, c.AnchorMax, c.Pivot, c.Anchored, c.SizeDelta);
        const Rect local = rect.GetRect();
        ExpectNear(c.Size, local.Size());
        // The local rectangle is measured from the pivot. With pivot (0, 1) and size 400 x 30 its
        // lower-left corner is at (0, -30).
        ExpectNear(-c.Pivot * c.Size, local.Position());
        // Corners run bottom-left, top-left, top-right, bottom-right.
        const auto corners = rect.GetWorldCorners();
        ExpectNear(Vector3(c.PixelMin, 0), corners[0]);
        ExpectNear(Vector3(c.PixelMin.x, c.PixelMax.y, 0), corners[1]);
        ExpectNear(Vector3(c.PixelMax, 0), corners[2]);
        ExpectNear(Vector3(c.PixelMax.x, c.PixelMin.y, 0), corners[3]);
        ExpectNear(c.Anchored, rect.GetAnchoredPosition());
    }
}

TEST_F(RectTransformTest, WorldCornersFollowRotationAndScale) {
    RectTransform& rect =
        MakeRect("Box", CanvasTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    // A quarter turn in the screen plane: local (x, y) shows at (-y, x).
    rect.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    auto corners = rect.GetWorldCorners();
    // The box's own bottom-left is (-50, -25) from its centre. The turn maps it to (25, -50), and
    // the scale of 2 puts it at pixel (850, 500). Indices follow the rectangle's own corners, so
    // corner 0 now shows at the lower right.
    ExpectNear({800 + 2 * 25, 600 - 2 * 50, 0}, corners[0]);
    ExpectNear({800 - 2 * 25, 600 + 2 * 50, 0}, corners[2]);

    rect.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Halving x leaves a width of 50 units, the same as the height, so the box appears as a square
    // of 100 pixels centred on (800, 600).
    rect.GetTransform().SetLocalScale({0.5f, 1, 1});
    corners = rect.GetWorldCorners();
    ExpectNear({800 - 50, 600 - 50, 0}, corners[0]);
    ExpectNear({800 + 50, 600 + 50, 0}, corners[2]);
}

// The corner box keeps its 10 unit inset from the canvas's top-right, so its pixel position tells
// whether the canvas was resized.
TEST_F(RectTransformTest, ScreenChangesReachTheLayoutThroughTheCanvas) {
    RectTransform& corner =
        MakeRect("Corner", CanvasTransform(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 100});
    ExpectNear({1580, 1180, 0}, corner.GetWorldCorners()[2]);

    // Twice as wide, matching the height: still scale 2, so the canvas is 1600 x 600 units.
    _canvas.GetSceneObject().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    Screen::SetResolution(3200, 1200);
    ExpectNear({1600, 600}, _canvas.GetRectTransform().GetRect().Size());
    // The canvas is now 1600 units wide, so the right edge is at 1590 units, or pixel 3180.
    ExpectNear({3180, 1180, 0}, corner.GetWorldCorners()[2]);
    ExpectNear({-10, -10}, corner.GetAnchoredPosition());

    // The end-of-frame refresh brings raw Transform readers up to date too.
    Screen::SetResolution(1600, 1200);
    StepFrame();
    // The local origin is the pivot, here the top-right corner, so this point equals corner 2 of
    // the first check.
    ExpectNear({1600 - 20, 1200 - 20, 0}, corner.GetTransform().TransformPoint({0, 0, 0}));
}

TEST_F(RectTransformTest, AnchoredPositionSurvivesParentResizeAndPivotChanges) {
    RectTransform& panel =
        MakeRect("Panel", CanvasTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    RectTransform& badge =
        MakeRect("Badge", panel.GetTransform(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    // Growing the panel moves its top-right corner, and the badge has to follow although nothing
    // was set on it.
    panel.SetSizeDelta({400, 200});
    // Panel top-right at canvas (600, 400): pixels (1200, 800); the badge keeps 10 units in.
    ExpectNear({1200 - 20, 800 - 20, 0}, badge.GetWorldCorners()[2]);

    // The anchored position places the pivot. Keeping (-10, -10) while the pivot goes from the
    // top-right to the bottom-left corner shifts the box itself, and corner 0 lands where corner 2
    // was.
    badge.SetPivot({0, 0});
    ExpectNear({-10, -10}, badge.GetAnchoredPosition());
    ExpectNear({1200 - 20, 800 - 20, 0}, badge.GetWorldCorners()[0]);

    // The badge is now measured from the panel's bottom-left, (200, 200) in canvas units or pixel
    // (400, 400), and hangs 10 units outside it.
    badge.SetAnchorMin({0, 0});
    badge.SetAnchorMax({0, 0});
    ExpectNear({-10, -10}, badge.GetAnchoredPosition());
    ExpectNear({400 - 20, 400 - 20, 0}, badge.GetWorldCorners()[0]);
}

// Writes the transform directly and expects the anchored position to be worked out backwards from
// it.
TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& panel = MakeRect("Panel", CanvasTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    RectTransform& knob =
        MakeRect("Knob", panel.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // The anchor reference is the panel's centre, (100, 50) from its pivot.
    knob.GetTransform().SetLocalPosition({130, 50, 0});
    // (130, 50) minus the anchor reference (100, 50) gives (30, 0).
    ExpectNear({30, 0}, knob.GetAnchoredPosition());
    // The panel's pivot is at the world origin, so the knob's local position becomes (0, 0), which
    // is (-100, -50) from the reference.
    knob.GetTransform().SetPosition({0, 0, 0});
    ExpectNear({-100, -50}, knob.GetAnchoredPosition());
    // A layout change afterwards keeps the moved value.
    panel.SetSizeDelta({400, 100});
    ExpectNear({-100, -50}, knob.GetAnchoredPosition());
    ExpectNear({200 - 100, 50 - 50, 0}, knob.GetTransform().GetLocalPosition());
}

TEST_F(RectTransformTest, ReparentingKeepsTheLayoutOrTheWorldPlacementAsAsked) {
    RectTransform& small = MakeRect("Small", CanvasTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    RectTransform& large =
        MakeRect("Large", CanvasTransform(), {0, 0}, {0, 0}, {0, 0}, {300, 300}, {400, 200});
    RectTransform& badge =
        MakeRect("Badge", small.GetTransform(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    // With false the layout values are kept and the badge jumps to the new parent's corner: 300 +
    // 400 - 10 = 690 units across and 300 + 200 - 10 = 490 up.
    badge.GetTransform().SetParent(&large.GetTransform(), false);
    ExpectNear({-10, -10}, badge.GetAnchoredPosition());
    ExpectNear({(300 + 400 - 10) * 2.0f, (300 + 200 - 10) * 2.0f, 0}, badge.GetWorldCorners()[2]);

    const Vector3 before = badge.GetWorldCorners()[2];
    // With true the corner stays at (690, 490) units, and the anchored position absorbs the
    // difference to Small's top-right corner at (200, 100), giving (490, 390).
    badge.GetTransform().SetParent(&small.GetTransform(), true);
    ExpectNear(before, badge.GetWorldCorners()[2]);
    ExpectNear({300 + 400 - 10 - 200, 300 + 200 - 10 - 100}, badge.GetAnchoredPosition());
}

TEST_F(RectTransformTest, CopiesKeepTheirLayoutUnderANewParent) {
    RectTransform& small = MakeRect("Small", CanvasTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 100});
    RectTransform& large =
        MakeRect("Large", CanvasTransform(), {0, 0}, {0, 0}, {0, 0}, {300, 300}, {400, 200});
    RectTransform& badge =
        MakeRect("Badge", small.GetTransform(), {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});

    // The flag means the same as for SetParent: false repeats the badge's inset in Large's corner,
    // true puts the copy exactly over the original.
    SceneObject& local = Instantiate(badge.GetSceneObject(), &large.GetTransform(), false);
    RectTransform& localRect = *local.GetComponent<RectTransform>();
    ExpectNear({-10, -10}, localRect.GetAnchoredPosition());
    ExpectNear({(300 + 400 - 10) * 2.0f, (300 + 200 - 10) * 2.0f, 0}, localRect.GetWorldCorners()[2]);

    SceneObject& world = Instantiate(badge.GetSceneObject(), &large.GetTransform(), true);
    ExpectNear(badge.GetWorldCorners()[2], world.GetComponent<RectTransform>()->GetWorldCorners()[2]);
}

TEST_F(RectTransformTest, SizeAndEdgeHelpers) {
    RectTransform& panel = MakeRect("Panel", CanvasTransform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200});
    RectTransform& band =
        MakeRect("Band", panel.GetTransform(), {0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The anchors already span half of the 400-wide panel, so reaching a width of 300 takes a size
    // delta of 300 - 200 = 100.
    band.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_FLOAT_EQ(300, band.GetRect().Width);
    EXPECT_FLOAT_EQ(100, band.GetSizeDelta().x);
    band.SetSizeWithCurrentAnchors(RectAxis::Vertical, 50);
    EXPECT_FLOAT_EQ(50, band.GetRect().Height);

    RectTransform& header = MakeRect("Header", panel.GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                     {0, 0}, {100, 100});
    // Each call settles one axis from its named edge. Top gives y from 200 - 10 - 30 = 160 to 190,
    // Left gives x from 5 to 65, and the second call must leave the first one's result alone.
    header.SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 30);
    header.SetInsetAndSizeFromParentEdge(RectEdge::Left, 5, 60);
    auto corners = header.GetWorldCorners();
    ExpectNear({5 * 2.0f, (200 - 10 - 30) * 2.0f, 0}, corners[0]);
    ExpectNear({65 * 2.0f, (200 - 10) * 2.0f, 0}, corners[2]);

    // The off-centre pivot shows that the offsets describe edges and do not depend on it. In the
    // 400 x 200 panel the fill ends up at x 10..370 and y 20..160, and setting the maximum must
    // not disturb the minimum.
    RectTransform& fill =
        MakeRect("Fill", panel.GetTransform(), {0, 0}, {1, 1}, {0.3f, 0.7f}, {0, 0}, {0, 0});
    fill.SetOffsetMin({10, 20});
    fill.SetOffsetMax({-30, -40});
    ExpectNear({10, 20}, fill.GetOffsetMin());
    ExpectNear({-30, -40}, fill.GetOffsetMax());
    corners = fill.GetWorldCorners();
    ExpectNear({10 * 2.0f, 20 * 2.0f, 0}, corners[0]);
    ExpectNear({370 * 2.0f, 160 * 2.0f, 0}, corners[2]);
}

// The holder has a plain transform, so the stretched anchors span nothing and the size delta alone
// gives the size, 10 x 4.
TEST_F(RectTransformTest, RectWithoutARectParentUsesAnEmptyParentRect) {
    SceneObject& holder = GetWorld().CreateObject("Holder");
    holder.GetTransform().SetPosition({5, 6, 7});
    RectTransform& rect =
        MakeRect("Loose", holder.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {2, 3}, {10, 4});
    ExpectNear({10, 4}, rect.GetRect().Size());
    ExpectNear({2, 3, 0}, rect.GetTransform().GetLocalPosition());
    rect.SetAnchoredPosition3D({1, 1, 9});
    ExpectNear({1, 1, 9}, rect.GetAnchoredPosition3D());
    // The pivot is at the holder's position plus (1, 1, 9), and half the size, (5, 2), leads back
    // to the lower-left corner: (1, 5, 16). No canvas scale applies here.
    ExpectNear({5 + 1 - 5, 6 + 1 - 2, 7 + 9}, rect.GetWorldCorners()[0]);
}

} // namespace
