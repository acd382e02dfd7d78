/*
 * Checks the world-space boxes that renderers report, given as a centre and half sizes along the
 * world axes, for primitive meshes, a custom mesh and lines. The expected numbers come from
 * applying scale, then rotation, then position, and ExpectBounds compares them axis by axis. Two
 * further tests cover how a skin switches materials and which renderers an outline gathers.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Quat.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinRenderer.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

void ExpectBounds(const Bounds& actual, const Vector3& center, const Vector3& extents,
                  const std::string& label) {
    // Turns go through sines and cosines that are not exact in float, so results are compared with
    // some slack.
    constexpr float tolerance = 1e-4f;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual.Center[axis], center[axis], tolerance) << label << " centre axis " << axis;
        EXPECT_NEAR(actual.Extents[axis], extents[axis], tolerance) << label << " extents axis " << axis;
    }
}

class RendererBoundsTest : public WorldFixture {};

TEST_F(RendererBoundsTest, PrimitiveBoundsFollowTheTransform) {
    // The mesh and the position, Euler angles in degrees and scale are the input; Center and
    // Extents are the box expected from them.
    struct Case {
        std::string Label;
        PrimitiveMesh Mesh;
        Vector3 Position;
        Vector3 Euler;
        Vector3 Scale;
        Vector3 Center;
        Vector3 Extents;
    };
    // Half the diagonal of a unit square, about 0.707. A unit box turned 45 degrees about Y
    // reaches this far along x and z.
    const float diagonal = 0.5f * std::sqrt(2.0f);
    // The rows imply the unscaled half sizes: capsule and cylinder reach 1 along their height and
    // 0.5 across, and the plane reaches 5 by 5 with no thickness. Scale (0.5, 1, 2) therefore
    // gives the plane 2.5 and 10. A negative scale mirrors a shape, but its extents stay positive.
    const Case cases[] = {
        {"unit box", PrimitiveMesh::Box, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0.5f, 0.5f, 0.5f}},
        {"moved sphere",
         PrimitiveMesh::Sphere,
         {1, 2, 3},
         {0, 0, 0},
         {1, 1, 1},
         {1, 2, 3},
         {0.5f, 0.5f, 0.5f}},
        // Scale applies in local axes, then the turn carries the long side from x to z.
        {"scaled then turned box",
         PrimitiveMesh::Box,
         {1, 2, 3},
         {0, 90, 0},
         {2, 1, 1},
         {1, 2, 3},
         {0.5f, 0.5f, 1.0f}},
        {"box turned 45 degrees",
         PrimitiveMesh::Box,
         {0, 0, 0},
         {0, 45, 0},
         {1, 1, 1},
         {0, 0, 0},
         {diagonal, 0.5f, diagonal}},
        {"capsule lying down",
         PrimitiveMesh::Capsule,
         {0, 1, 0},
         {0, 0, 90},
         {1, 1, 1},
         {0, 1, 0},
         {1.0f, 0.5f, 0.5f}},
        {"scaled plane",
         PrimitiveMesh::Plane,
         {0, 0, 0},
         {0, 0, 0},
         {0.5f, 1, 2},
         {0, 0, 0},
         {2.5f, 0.0f, 10.0f}},
        {"mirrored cylinder",
         PrimitiveMesh::Cylinder,
         {0, 0, 0},
         {0, 0, 0},
         {-1, 1, 1},
         {0, 0, 0},
         {0.5f, 1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        SceneObject& object = GetWorld().CreateObject(c.Label);
        object.GetTransform().SetPosition(c.Position);
        object.GetTransform().SetRotation(Quat::Euler(c.Euler));
        object.GetTransform().SetLocalScale(c.Scale);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(c.Mesh);
        // The bounds are read straight after the setters, without a world step, so they have to
        // reflect the transform as it is now.
        ExpectBounds(renderer.GetBounds(), c.Center, c.Extents, c.Label);
    }
}

TEST_F(RendererBoundsTest, BoundsUnderAScaledParentAndACustomMesh) {
    SceneObject& parent = GetWorld().CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& child = GetWorld().CreateObject("Child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 1, 0});
    child.GetTransform().SetLocalRotation(Quat::Euler(90, 0, 0));

    Mesh mesh;
    // A wedge from (0,0,0) to (1,0,2): its box is off-centre.
    mesh.SetData({{0, 0, 0}, {1, 0, 0}, {0, 0, 2}}, {0, 1, 2});
    SkinRenderer& skin = child.AddComponent<SkinRenderer>();
    skin.SetCustomMesh(&mesh);
    // Local box centre (0.5, 0, 1), extents (0.5, 0, 1); a turn of 90 about X carries +z to -y; the
    // parent doubles everything and moves it.
    ExpectBounds(skin.GetBounds(), {11, 0, 0}, {1, 2, 0}, "custom mesh");

    // The indices 0, 0, 1 need a second vertex that is not there. The next call has two indices,
    // which do not make a triangle.
    EXPECT_THROW(mesh.SetData({{0, 0, 0}}, {0, 0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetData({{0, 0, 0}}, {0, 0}), std::invalid_argument);
    // A refused SetData changes nothing: the three vertices of the wedge are still there.
    EXPECT_EQ(mesh.GetVertices().size(), 3u);
}

TEST_F(RendererBoundsTest, SkinSwitchesBetweenItsMaterials) {
    SkinRenderer& skin = GetWorld().CreateObject("Skin").AddComponent<SkinRenderer>();
    // Before a list of materials is set, GetMaterial already answers with a white one.
    EXPECT_EQ(skin.GetMaterial().BaseColor, Color::White);
    skin.SetMaterials({{"Blue", Color::Blue}, {"Red", Color::Red}});
    EXPECT_EQ(skin.GetMaterial().Name, "Blue");
    skin.SetMaterialIndex(1);
    EXPECT_EQ(skin.GetMaterial().BaseColor, Color::Red);
    EXPECT_THROW(skin.SetMaterialIndex(2), std::out_of_range);
    // The refused index left the selection on 1.
    EXPECT_EQ(skin.GetMaterialIndex(), 1u);
}

TEST_F(RendererBoundsTest, LinePositionsInLocalAndWorldSpace) {
    SceneObject& object = GetWorld().CreateObject("Trajectory");
    object.GetTransform().SetPosition({0, 0, 5});
    object.GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    LineRenderer& line = object.AddComponent<LineRenderer>();

    // New points start at zero, which is why index 0, not set here, reads back as the origin.
    line.SetPositionCount(3);
    line.SetPosition(1, {0, 0, 1});
    line.SetPosition(2, {0, 1, 2});
    // With three points the last valid index is 2; SetPosition does not grow the line.
    EXPECT_THROW(line.SetPosition(3, {0, 0, 0}), std::out_of_range);
    EXPECT_EQ(line.GetPosition(0), Vector3(0.0f));

    // World space: the points are where they say, the transform does not matter.
    line.SetStartWidth(0.2f);
    line.SetEndWidth(0.4f);
    EXPECT_EQ(line.GetWorldPosition(2), Vector3(0, 1, 2));
    // The points span 0 to 1 in y and 0 to 2 in z, which gives half sizes of (0, 0.5, 1). Every
    // axis then grows by 0.2, half of the larger width of 0.4.
    ExpectBounds(line.GetBounds(), {0, 0.5f, 1}, {0.2f, 0.7f, 1.2f}, "world line");

    // Local space: the points move and turn with the object (+Z turns to +X).
    line.SetUseWorldSpace(false);
    // The turn takes (0, 1, 2) to (2, 1, 0), and the object's position (0, 0, 5) brings it to (2,
    // 1, 5).
    const Vector3 far = line.GetWorldPosition(2);
    EXPECT_NEAR(far.x, 2.0f, 1e-5f);
    EXPECT_NEAR(far.y, 1.0f, 1e-5f);
    EXPECT_NEAR(far.z, 5.0f, 1e-5f);
    // The long side now lies along x instead of z, and the widening is again 0.2 on each axis.
    ExpectBounds(line.GetBounds(), {1, 0.5f, 5}, {1.2f, 0.7f, 0.2f}, "local line");

    // The whole list is replaced, count included, so three points become two.
    line.SetPositions({{1, 1, 1}, {2, 2, 2}});
    EXPECT_EQ(line.GetPositionCount(), 2u);
    line.SetPositionCount(0);
    // Without points the box shrinks to the object's position, and the line width no longer adds
    // to it.
    ExpectBounds(line.GetBounds(), {0, 0, 5}, {0, 0, 0}, "empty line");
}

TEST_F(RendererBoundsTest, OutlineCoversTheActiveRenderersBelowIt) {
    SceneObject& root = GetWorld().CreateObject("Pickup");
    // Added before there is a renderer on the object, so the outline has to gather its list later
    // than this.
    OutlineHighlight& outline = root.AddComponent<OutlineHighlight>();
    MeshRenderer& body = root.AddComponent<MeshRenderer>();
    SceneObject& shown = GetWorld().CreateObject("Icon", &root.GetTransform());
    LineRenderer& mark = shown.AddComponent<LineRenderer>();
    SceneObject& hidden = GetWorld().CreateObject("Hidden", &root.GetTransform());
    hidden.AddComponent<MeshRenderer>();
    hidden.SetActive(false);

    // The object's own renderer comes first, then that of its child. Hidden is left out because
    // its object is inactive.
    const std::vector<Renderer*> expected = {&body, &mark};
    EXPECT_EQ(outline.GetRenderers(), expected);
    EXPECT_TRUE(outline.IsShown());
    outline.SetEnabled(false);
    EXPECT_FALSE(outline.IsShown());
    // A negative width is raised to 0 rather than refused.
    outline.SetWidth(-3.0f);
    EXPECT_EQ(outline.GetWidth(), 0.0f);
}

} // namespace
