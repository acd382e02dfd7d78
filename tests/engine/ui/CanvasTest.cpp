/*
 * Checks how a canvas gets its size, scale and place in the world in each render mode, and how
 * screen points map onto its rectangles. The tests change the screen, camera or canvas and read
 * the resulting corners straight away, without stepping a frame. Expected values rest on an 800 by
 * 600 screen, except where the scaler test sets its own resolution. World corner 0 is the bottom
 * left and corner 2 the top right.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTests;

namespace {

class CanvasTest : public UiFixture {
protected:
    // The default rotation is the identity, as this GLM constructor takes w first.
    Camera& MakeCamera(const Vector3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
        SceneObject& object = GetWorld().CreateObject("Camera");
        object.GetTransform().SetPositionAndRotation(position, rotation);
        return object.AddComponent<Camera>();
    }
};

// One row of the scaler table. Expected also divides the screen size in the check, so it must not
// be zero, even for an empty screen.
struct ScalerCase {
    const char* Name;
    CanvasScaleMode Mode;
    ScreenMatchMode Match;
    float MatchWidthOrHeight;
    int Width, Height;
    float Expected;
};

TEST_F(CanvasTest, ScalerFitsTheReferenceResolution) {
    // The reference is 800 by 600, so a 1600 by 600 screen has a width ratio of 2 and a height
    // ratio of 1. Matching 0 takes the width, 1 the height, and 0.5 gives sqrt(2 * 1). Expand
    // takes the smaller ratio, so the whole reference area fits, and shrink the larger. A screen
    // of no size falls back to 1 instead of a zero scale.
    const ScalerCase cases[] = {
        {"constant", CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1600, 600,
         1.5f},
        {"same aspect", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1600,
         1200, 2},
        {"match width", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1600,
         600, 2},
        {"match height", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, 1600,
         600, 1},
        {"halfway is the geometric mean", CanvasScaleMode::ScaleWithScreenSize,
         ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1600, 600, std::sqrt(2.0f)},
        {"expand", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1600, 600, 1},
        {"shrink", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1600, 600, 2},
        {"no screen", CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 0, 0, 1},
    };
    Canvas& canvas = MakeCanvas();
    CanvasScaler& scaler = canvas.GetSceneObject().AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({800, 600});
    // Stays set for the whole table but counts only in the constant row; the other rows must come
    // out unaffected by it.
    scaler.SetScaleFactor(1.5f);
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Screen::SetResolution(c.Width, c.Height);
        scaler.SetScaleMode(c.Mode);
        scaler.SetScreenMatchMode(c.Match);
        scaler.SetMatchWidthOrHeight(c.MatchWidthOrHeight);
        EXPECT_NEAR(c.Expected, canvas.GetScaleFactor(), 1e-4f);
        const Vector2 size = canvas.GetRectTransform().GetRect().Size();
        // The canvas measures the screen in its own units: 1600 pixels at scale 2 are 800 units.
        EXPECT_NEAR(static_cast<float>(c.Width) / c.Expected, size.x, 1e-2f);
        EXPECT_NEAR(static_cast<float>(c.Height) / c.Expected, size.y, 1e-2f);
    }
}

TEST_F(CanvasTest, OverlayCoversTheScreenInPixels) {
    Canvas& canvas = MakeCanvas();
    // Scale changes the units and not the coverage: the corners stay at 800 by 600 pixels while
    // the rectangle shrinks to 400 by 300 units.
    canvas.SetScaleFactor(2);
    const auto corners = canvas.GetRectTransform().GetWorldCorners();
    ExpectNear({0, 0, 0}, corners[0]);
    ExpectNear({800, 600, 0}, corners[2]);
    ExpectNear({400, 300}, canvas.GetRectTransform().GetRect().Size());
    EXPECT_EQ(nullptr, canvas.GetEventCamera());
}

TEST_F(CanvasTest, CameraCanvasFillsTheViewAtItsPlaneDistance) {
    // The camera is moved and turned so that a canvas placed without regard to its pose would miss
    // the expected corners.
    Camera& camera = MakeCamera({1, 2, 3}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(50);
    EXPECT_EQ(&camera, canvas.GetEventCamera());
    const auto corners = canvas.GetRectTransform().GetWorldCorners();
    const Vector3 bottomLeft = camera.WorldToScreenPoint(corners[0]);
    const Vector3 topRight = camera.WorldToScreenPoint(corners[2]);
    // Projected back through the camera, the corners land on the screen's corners, with the plane
    // distance as depth.
    ExpectNear({0, 0, 50}, bottomLeft, 1e-2f);
    ExpectNear({800, 600, 50}, topRight, 1e-2f);

    // Anchor and pivot are both at the bottom left, so the box starts at pixel (100, 200). The
    // screen point (110, 230) is therefore (10, 30) in the box.
    RectTransform& box = MakeRect("Box", canvas.GetTransform(), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 50});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {110, 230}, &camera, local));
    ExpectNear({10, 30}, local, 1e-2f);
    ExpectNear({100, 200}, RectTransformUtility::WorldToScreenPoint(&camera, box.GetWorldCorners()[0]),
               1e-2f);

    // Without a camera it behaves as an overlay.
    canvas.SetWorldCamera(nullptr);
    EXPECT_EQ(nullptr, canvas.GetEventCamera());
    ExpectNear({800, 600, 0}, canvas.GetRectTransform().GetWorldCorners()[2]);
}

TEST_F(CanvasTest, ScreenPointToLocalPointWithoutACamera) {
    Canvas& canvas = MakeCanvas();
    // Local points are measured from the pivot, here the centre at (200, 100), so (230, 90)
    // becomes (30, -10). The box spans 160 to 240 across, which leaves x = 250 outside.
    RectTransform& box =
        MakeRect("Box", canvas.GetTransform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 100}, {80, 40});
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {230, 90}, nullptr, local));
    ExpectNear({30, -10}, local);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {230, 90}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {250, 90}, nullptr));

    // Turned a quarter in the screen plane, the box's own x axis points up the screen.
    box.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    // The turned box spans 180 to 220 across and 60 to 140 up. A point 30 above the centre is now
    // 30 along its x axis, and (230, 100), inside before the turn, falls outside.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {200, 130}, nullptr, local));
    ExpectNear({30, 0}, local);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {200, 130}, nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {230, 100}, nullptr));
    // Without a camera, world x and y already are pixels and z is dropped.
    ExpectNear({7, 8}, RectTransformUtility::WorldToScreenPoint(nullptr, {7, 8, 9}));
}

TEST_F(CanvasTest, WorldSpaceCanvasThroughItsCamera) {
    Camera& camera = MakeCamera({0, 0, 0});
    Canvas& canvas = MakeCanvas("Sign");
    canvas.SetRenderMode(RenderMode::WorldSpace);
    canvas.SetWorldCamera(&camera);
    RectTransform& rect = canvas.GetRectTransform();
    rect.SetSizeDelta({400, 200});
    canvas.GetTransform().SetPosition({0, 0, 10});
    // At 0.01 the 400 by 200 units cover 4 by 2 in the world, while the rectangle itself keeps its
    // unscaled size.
    canvas.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    ExpectNear({400, 200}, rect.GetRect().Size());

    Vector3 world;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, {400, 300}, &camera, world));
    ExpectNear({0, 0, 10}, world, 1e-3f);
    // Projecting a known world point keeps the test independent of the camera's field of view. 1.5
    // in the world divided by 0.01 is 150 units from the pivot.
    const Vector3 right = camera.WorldToScreenPoint({1.5f, 0, 10});
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {right.x, right.y}, &camera, local));
    ExpectNear({150, 0}, local, 1e-2f);

    // Behind the camera it cannot be pointed at.
    canvas.GetTransform().SetPosition({0, 0, -10});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {400, 300}, &camera, local));
}

TEST_F(CanvasTest, NestedCanvasTakesTheRootsModeAndScale) {
    Canvas& root = MakeCanvas();
    root.SetScaleFactor(2);
    RectTransform& panel =
        MakeRect("Panel", root.GetTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Canvas& nested = panel.GetSceneObject().AddComponent<Canvas>();
    // The nested canvas's own mode has no effect while it has a root above it: it reports the
    // root's mode and scale.
    nested.SetRenderMode(RenderMode::WorldSpace);
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&root, &nested.GetRootCanvas());
    EXPECT_EQ(RenderMode::ScreenSpaceOverlay, nested.GetRenderMode());
    EXPECT_FLOAT_EQ(2, nested.GetScaleFactor());
    // Its rectangle is laid out by its parent, not driven.
    ExpectNear({800, 600, 0}, panel.GetWorldCorners()[2]);

    // A disabled canvas no longer counts as a root, so the nested one takes over that role.
    root.SetEnabled(false);
    EXPECT_TRUE(nested.IsRootCanvas());
}

} // namespace
