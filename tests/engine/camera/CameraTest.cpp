/*
 * Checks a camera's conversions between world, screen and viewport points, its rays and matrices,
 * and how the main camera is chosen. MakeCamera builds a tagged object from a CameraSetup, and the
 * table-driven tests destroy it after use so that one camera exists at a time. Screen points are
 * in pixels from the bottom-left corner, with z holding the depth along the camera's forward axis.
 * That depth is what lets a screen point be turned back into a world point. The screen size is
 * shared static state, which some tests change.
 */
#include "engine/camera/Camera.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quat.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

// In pixels, so looser than the world tolerance: at a half height of 4, one world unit already
// spans 90 pixels.
constexpr float PixelTolerance = 2e-3f;
constexpr float WorldTolerance = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << label;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << label;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << label;
}

// The tables fill this by position, so reordering the fields would change the meaning of their
// rows.
struct CameraSetup {
    bool Orthographic = false;
    Vector3 Position{0.0f};
    // Angles in degrees, passed to Quat::Euler.
    Vector3 Euler{0.0f};
    // Field of view for perspective, half height for orthographic.
    float Extent = 90.0f;
    Rect Viewport{0.0f, 0.0f, 1.0f, 1.0f};
};

class CameraTest : public WorldFixture {
protected:
    // Extent goes to the orthographic size or to the field of view, depending on the projection,
    // so one table can hold both kinds.
    Camera& MakeCamera(const CameraSetup& setup, std::string_view tag = "MainCamera") {
        SceneObject& object = GetWorld().CreateObject("Camera");
        object.SetTag(std::string(tag));
        object.GetTransform().SetPosition(setup.Position);
        object.GetTransform().SetRotation(Quat::Euler(setup.Euler));
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(setup.Orthographic);
        if (setup.Orthographic) {
            camera.SetOrthographicSize(setup.Extent);
        } else {
            camera.SetFieldOfView(setup.Extent);
        }
        camera.SetViewportRect(setup.Viewport);
        return camera;
    }
};

// 1280 x 720 screen; aspect 16:9 unless the viewport changes it. A 90 degree field of view makes the
// half height at distance d equal to d.
TEST_F(CameraTest, WorldToScreenMatchesKnownPixelsAndRoundTrips) {
    // Half the view's width for a half height of 1.
    const float halfWidth16x9 = 16.0f / 9.0f;
    struct Case {
        const char* Name;
        CameraSetup Setup;
        Vector3 World;
        Vector3 Screen;
    };
    // For the camera turned to +X, forward is +X and right is -Z, so {5, 0, -5} lies 5 ahead and 5
    // to the right. The half height there is 5 units for 360 pixels, or 72 pixels per unit, and x
    // = 640 + 5 * 72 = 1000. The right-half viewport spans 640 to 1280, so its centre is 960. A
    // point behind the camera keeps its negative depth.
    const Case cases[] = {
        {"perspective centre", {}, {0, 0, 10}, {640, 360, 10}},
        {"perspective top edge", {}, {0, 10, 10}, {640, 720, 10}},
        {"perspective right edge", {}, {10 * halfWidth16x9, 0, 10}, {1280, 360, 10}},
        {"perspective bottom-left corner", {}, {-4 * halfWidth16x9, -4, 4}, {0, 0, 4}},
        {"perspective behind the camera", {}, {0, 0, -5}, {640, 360, -5}},
        {"perspective moved back", {false, {0, 0, -10}}, {0, 0, 0}, {640, 360, 10}},
        {"perspective turned to +X", {false, {0, 0, 0}, {0, 90, 0}}, {5, 0, -5}, {1000, 360, 5}},
        {"perspective right half of the screen",
         {false, {}, {}, 90, {0.5f, 0, 0.5f, 1}},
         {0, 0, 10},
         {960, 360, 10}},
        {"orthographic centre", {true, {}, {}, 5}, {0, 0, 3}, {640, 360, 3}},
        {"orthographic top-right corner", {true, {}, {}, 5}, {5 * halfWidth16x9, 5, 1}, {1280, 720, 1}},
        {"orthographic ignores depth", {true, {}, {}, 5}, {-5 * halfWidth16x9, -5, 200}, {0, 0, 200}},
        // Rolled 90 degrees about Z, the camera's right is world +Y: a point 2 below is 2 to its left.
        {"orthographic moved and rolled", {true, {2, 3, 4}, {0, 0, 90}, 2}, {2, 1, 4}, {640 - 360, 360, 0}},
    };
    for (const Case& c : cases) {
        Camera& camera = MakeCamera(c.Setup);
        const Vector3 screen = camera.WorldToScreenPoint(c.World);
        ExpectNear(screen, c.Screen, PixelTolerance, c.Name);
        // Feeds the computed point back, not the table's, so the inverse is tested on the camera's
        // own output.
        ExpectNear(camera.ScreenToWorldPoint(screen), c.World, WorldTolerance, c.Name);
        GetWorld().DestroyImmediate(camera.GetSceneObject());
    }
}

TEST_F(CameraTest, ScreenToWorldRoundTripsFromAnyCameraPlacement) {
    const CameraSetup setups[] = {
        {false, {1, 2, 3}, {20, 30, 10}, 60, {0, 0, 1, 1}},
        {false, {-4, 0, 9}, {-10, 200, 0}, 35, {0.1f, 0.2f, 0.5f, 0.6f}},
        {true, {1, 2, 3}, {20, 30, 10}, 7.5f, {0, 0, 1, 1}},
        {true, {0, 10, 0}, {90, 0, 0}, 3, {0.25f, 0, 0.5f, 1}},
    };
    // Depth -3 checks that the inverse also holds behind the camera.
    const Vector3 screenPoints[] = {{0, 0, 1}, {1280, 720, 50}, {100, 650, 0.5f}, {640, 360, -3}};
    for (const CameraSetup& setup : setups) {
        Camera& camera = MakeCamera(setup);
        for (const Vector3& screen : screenPoints) {
            const Vector3 world = camera.ScreenToWorldPoint(screen);
            ExpectNear(camera.WorldToScreenPoint(world), screen, 0.01f,
                       "screen (" + std::to_string(screen.x) + ", " + std::to_string(screen.y) + ")");
        }
        GetWorld().DestroyImmediate(camera.GetSceneObject());
    }
}

TEST_F(CameraTest, ViewportAndScreenPointsConvertThroughThePixelRect) {
    // Half of 1280 x 720, starting at the middle, gives the rect from (640, 360) to (1280, 720).
    // Depth passes through both conversions unchanged.
    Camera& camera = MakeCamera({false, {}, {}, 60, {0.5f, 0.5f, 0.5f, 0.5f}});
    EXPECT_EQ(camera.GetPixelRect(), (Rect{640, 360, 640, 360}));
    ExpectNear(camera.ScreenToViewportPoint({640, 360, 7}), {0, 0, 7}, 1e-6f, "pixel rect corner");
    ExpectNear(camera.ViewportToScreenPoint({1, 1, 2}), {1280, 720, 2}, 1e-4f, "viewport corner");
    // Unclipped, this spans x from -640 to 640 and y from 180 to 1620. Clipping leaves 640 x 540
    // pixels starting at (0, 180).
    camera.SetViewportRect({-0.5f, 0.25f, 1.0f, 2.0f});
    EXPECT_EQ(camera.GetPixelRect(), (Rect{0, 180, 640, 540})) << "clipped to the screen";
}

TEST_F(CameraTest, RaysThroughTheCentreAndCornersHitWhatThoseScreenPointsShow) {
    const CameraSetup setups[] = {
        {false, {1, 2, 3}, {15, 40, 0}, 60},
        {true, {1, 2, 3}, {15, 40, 0}, 4},
    };
    const Vector3 screenPoints[] = {{640, 360, 0}, {0, 0, 0}, {1280, 0, 0}, {0, 720, 0}, {1280, 720, 0}};
    for (const CameraSetup& setup : setups) {
        Camera& camera = MakeCamera(setup);
        const Vector3 forward = camera.GetTransform().Forward();
        for (const Vector3& screen : screenPoints) {
            const std::string label = std::string(setup.Orthographic ? "orthographic" : "perspective") +
                                      " (" + std::to_string(screen.x) + ", " + std::to_string(screen.y) + ")";
            const Ray ray = camera.ScreenPointToRay(screen);
            EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f) << label;
            // The ray starts on the near plane, not at the camera's position, so the origin's
            // depth equals the near distance.
            ExpectNear(camera.WorldToScreenPoint(ray.Origin), {screen.x, screen.y, camera.GetNearClipPlane()},
                       PixelTolerance, label + " origin on the near plane");
            // Another point along the ray must land on the same pixel; its depth differs between
            // corner and centre rays, so only x and y are compared.
            const Vector3 far = camera.WorldToScreenPoint(ray.GetPoint(25.0f));
            EXPECT_NEAR(far.x, screen.x, PixelTolerance) << label;
            EXPECT_NEAR(far.y, screen.y, PixelTolerance) << label;
            if (setup.Orthographic) {
                // Orthographic rays differ in origin but share the camera's forward direction.
                ExpectNear(ray.Direction, forward, 1e-5f, label + " parallel rays");
            }
        }
        const Ray centre = camera.ScreenPointToRay({640, 360, 0});
        ExpectNear(centre.Direction, forward, 1e-5f, "the centre ray looks along forward");
        GetWorld().DestroyImmediate(camera.GetSceneObject());
    }
}

TEST_F(CameraTest, PerspectiveCornerRayLeavesAtTheFieldOfView) {
    Camera& camera = MakeCamera({false, {}, {}, 90});
    // The z of 123 has no effect on the ray.
    const Ray ray = camera.ViewportPointToRay({1, 1, 123});
    // With a half height equal to depth, the top-right corner at depth 1 is (16/9, 1, 1).
    const Vector3 expected = glm::normalize(Vector3{16.0f / 9.0f, 1.0f, 1.0f});
    ExpectNear(ray.Direction, expected, 1e-5f, "top-right corner");
    // Dividing by z brings the point to depth 1; multiplying by 0.3, the default near distance,
    // puts it on the near plane.
    ExpectNear(ray.Origin, expected / expected.z * 0.3f, 1e-5f, "on the near plane");
}

TEST_F(CameraTest, MatricesAgreeWithThePointConversions) {
    const CameraSetup setups[] = {{false, {1, -2, 3}, {10, 20, 30}, 50}, {true, {1, -2, 3}, {10, 20, 30}, 6}};
    for (const CameraSetup& setup : setups) {
        Camera& camera = MakeCamera(setup);
        camera.SetNearClipPlane(0.5f);
        camera.SetFarClipPlane(80.0f);
        // The view matrix applies first, taking world to camera space, and the projection then
        // takes that to clip space.
        const glm::mat4 viewProjection = camera.GetProjectionMatrix() * camera.GetViewMatrix();
        for (float depth : {0.5f, 10.0f, 80.0f}) {
            const Vector3 world = camera.ViewportToWorldPoint({0.2f, 0.9f, depth});
            const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
            // The division by w gives normalized coordinates from -1 to 1, so viewport 0.2 becomes
            // -0.6 and 0.9 becomes 0.8.
            const Vector3 ndc = Vector3(clip) / clip.w;
            EXPECT_NEAR(ndc.x, 0.2f * 2 - 1, 1e-4f);
            EXPECT_NEAR(ndc.y, 0.9f * 2 - 1, 1e-4f);
            // The exact comparison works because depth comes from the same literals in the loop's
            // list.
            if (depth == 0.5f) {
                EXPECT_NEAR(ndc.z, -1.0f, 1e-4f) << "near plane";
            }
            if (depth == 80.0f) {
                EXPECT_NEAR(ndc.z, 1.0f, 1e-3f) << "far plane";
            }
            const glm::vec4 inCamera = camera.GetViewMatrix() * glm::vec4(world, 1.0f);
            EXPECT_NEAR(inCamera.z, depth, 1e-4f) << "camera space looks along +Z";
        }
        GetWorld().DestroyImmediate(camera.GetSceneObject());
    }
}

TEST_F(CameraTest, AspectFollowsThePixelRectUntilSet) {
    Camera& camera = MakeCamera({});
    EXPECT_FLOAT_EQ(camera.GetAspect(), 16.0f / 9.0f);
    Screen::SetResolution(1000, 500);
    EXPECT_FLOAT_EQ(camera.GetAspect(), 2.0f);
    // Half of 1000 pixels by 500 makes a square rect, hence 1.
    camera.SetViewportRect({0, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(camera.GetAspect(), 1.0f);
    camera.SetAspect(1.5f);
    // An aspect that was set by hand survives a resize.
    Screen::SetResolution(300, 900);
    EXPECT_FLOAT_EQ(camera.GetAspect(), 1.5f);
    camera.ResetAspect();
    // The half-width viewport is still in place, so the rect is 150 x 900.
    EXPECT_FLOAT_EQ(camera.GetAspect(), 150.0f / 900.0f);
    Screen::SetResolution(0, 0);
    // Zero height would mean dividing by zero, so the aspect falls back to 1.
    EXPECT_FLOAT_EQ(camera.GetAspect(), 1.0f) << "an empty pixel rect";
    EXPECT_THROW(camera.SetAspect(0.0f), std::invalid_argument);
}

TEST_F(CameraTest, FieldOfViewIsClampedAndMaskSelectsLayers) {
    Camera& camera = MakeCamera({});
    // Out-of-range angles are clamped to the limits, not rejected: 200 becomes 179.
    const std::pair<float, float> fieldsOfView[] = {{45, 45}, {-5, Camera::MinFieldOfView}, {200, 179}};
    for (auto [set, expected] : fieldsOfView) {
        camera.SetFieldOfView(set);
        EXPECT_FLOAT_EQ(camera.GetFieldOfView(), expected) << set;
    }
    EXPECT_TRUE(camera.RendersLayer(0));
    EXPECT_TRUE(camera.RendersLayer(31));
    // Bits 0 and 2 are set, so layers 0 and 2 are drawn.
    camera.SetCullingMask(0b101u);
    EXPECT_TRUE(camera.RendersLayer(2));
    EXPECT_FALSE(camera.RendersLayer(1));
    // Layer numbers outside 0 to 31 have no bit in the mask and must give false, not a shift by an
    // invalid amount.
    EXPECT_FALSE(camera.RendersLayer(32));
    EXPECT_FALSE(camera.RendersLayer(-1));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCamera) {
    Camera& disabled = MakeCamera({}, "MainCamera");
    disabled.SetEnabled(false);
    Camera& untagged = MakeCamera({}, "Untagged");
    Camera& first = MakeCamera({}, "MainCamera");
    Camera& second = MakeCamera({}, "MainCamera");
    EXPECT_EQ(Camera::Main(), &first);
    // The list holds enabled cameras in the order they were enabled, whatever their tag.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&untagged, &first, &second}));

    disabled.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first) << "enabled last, so it comes last";
    // An inactive object takes its camera out of the running just as disabling the camera does.
    first.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GetSceneObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), &disabled) << "the tag is read at each call";
    GetWorld().DestroyImmediate(disabled.GetSceneObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    // The first camera is still inactive, and the second stays listed although it lost the tag.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&untagged, &second}));
}

} // namespace
