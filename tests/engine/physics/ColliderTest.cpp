/*
 * Checks how colliders turn their local shape into world geometry, which body they belong to, and
 * how a mesh collider treats bad triangles. The tests build small hierarchies with the physics
 * fixture, then ask the collider itself. Where the physics world must agree, they also cast a ray
 * down through the shape and look at what it hits. Changes to a body's enabled state or to a mesh
 * are expected to show at once, while re-parenting is checked after a fixed step.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentContext.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/math/Quat.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class ColliderTest : public PhysicsFixture {};

// Compares each component separately, so a failure names the axis. Failures are reported at the
// lines in here, which is why callers add a SCOPED_TRACE to tell their checks apart.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(ColliderTest, BoundsAndClosestPointsFollowTheWorldScaleAndRotation) {
    SceneObject& parent = MakeObject("Parent", {1.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    SceneObject& boxObject = MakeObject("Box", {0.0f, 1.0f, 0.0f}, &parent.GetTransform());
    boxObject.GetTransform().SetLocalRotation(Quat::Euler(0.0f, 90.0f, 0.0f));
    BoxCollider& box = AddBox(boxObject, {1.0f, 2.0f, 3.0f});
    box.SetCenter({0.0f, 0.5f, 0.0f});
    const Bounds bounds = box.GetBounds();
    // The parent sits at x = 1 with scale 2, so the box object lands at (1, 2, 0). The centre
    // offset of 0.5 is scaled too and adds 1 to y; the turn about y leaves it alone.
    ExpectNear(bounds.Center, {1.0f, 3.0f, 0.0f});
    {
        SCOPED_TRACE("scaled by 2, then turned a quarter about y");
        // (1, 2, 3) doubled is (2, 4, 6), and the quarter turn swaps x and z.
        ExpectNear(bounds.Size(), {6.0f, 4.0f, 2.0f});
    }
    // The box reaches 3 to each side of x = 1, so its face toward the point is at x = 4.
    ExpectNear(box.ClosestPoint({10.0f, 3.0f, 0.0f}), {4.0f, 3.0f, 0.0f});
    {
        SCOPED_TRACE("a point inside is its own closest");
        ExpectNear(box.ClosestPoint({1.0f, 3.0f, 0.0f}), {1.0f, 3.0f, 0.0f});
    }

    SceneObject& stretched = MakeObject("Stretched", {0.0f, 0.0f, 0.0f});
    stretched.GetTransform().SetLocalScale({1.0f, 1.0f, 4.0f});
    // Neither size is set, so the expected numbers rest on the defaults: a height of 2 times the z
    // scale of 4 gives 8, and a diameter of 1 is left unstretched by the x and y scales of 1.
    CapsuleCollider& capsule = stretched.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleDirection::Z);
    {
        SCOPED_TRACE("height along the scaled axis");
        ExpectNear(capsule.GetBounds().Size(), {1.0f, 1.0f, 8.0f});
    }
    // The largest of the three scales, 4, applies to the whole sphere, whose default diameter is
    // 1.
    SphereCollider& sphere = stretched.AddComponent<SphereCollider>();
    {
        SCOPED_TRACE("a sphere stays round");
        ExpectNear(sphere.GetBounds().Size(), {4.0f, 4.0f, 4.0f});
    }
}

TEST_F(ColliderTest, AColliderBelongsToTheNearestEnabledBodyAbove) {
    SceneObject& outer = MakeObject("Outer", {0.0f, 0.0f, 0.0f});
    Rigidbody& outerBody = outer.AddComponent<Rigidbody>();
    SceneObject& inner = MakeObject("Inner", {0.0f, 0.0f, 0.0f}, &outer.GetTransform());
    Rigidbody& innerBody = inner.AddComponent<Rigidbody>();
    SceneObject& leaf = MakeObject("Leaf", {0.0f, 0.0f, 0.0f}, &inner.GetTransform());
    BoxCollider& box = AddBox(leaf);
    EXPECT_EQ(box.GetAttachedRigidbody(), &innerBody);
    // Asks the physics world who owns the box, as a cross-check on GetAttachedRigidbody. The
    // result is null when the hit collider has no body and also when nothing is hit.
    auto hitBody = [&] {
        const auto hit = _physics.Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f});
        return hit ? hit->Rigidbody.Get() : nullptr;
    };
    EXPECT_EQ(hitBody(), &innerBody);

    // Disabling a body passes the box on to the next enabled one above, and no step is needed for
    // the ray to see it.
    innerBody.SetEnabled(false);
    EXPECT_EQ(box.GetAttachedRigidbody(), &outerBody);
    EXPECT_EQ(hitBody(), &outerBody);
    outerBody.SetEnabled(false);
    EXPECT_EQ(box.GetAttachedRigidbody(), nullptr);
    EXPECT_EQ(hitBody(), nullptr) << "static now";

    // Moved under another body by re-parenting, without any enable change.
    SceneObject& other = MakeObject("Other", {0.0f, 0.0f, 0.0f});
    Rigidbody& otherBody = other.AddComponent<Rigidbody>();
    leaf.GetTransform().SetParent(&other.GetTransform());
    // One step has to both notice the new parent and let gravity act. Other has no collider of its
    // own, so the box is its only shape.
    StepFixed();
    EXPECT_EQ(box.GetAttachedRigidbody(), &otherBody);
    EXPECT_LT(otherBody.GetPosition().y, 0.0f) << "it falls with the box as its shape";
    EXPECT_EQ(_physics.Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f})->Rigidbody,
              Handle<Rigidbody>(otherBody));
}

TEST_F(ColliderTest, MeshCollidersRejectBrokenTriangles) {
    MeshCollider& mesh = MakeObject("Mesh", {0.0f, 0.0f, 0.0f}).AddComponent<MeshCollider>();
    // Two indices do not make a whole triangle. In the next call the index 3 is out of range, as
    // three vertices allow only 0 to 2.
    EXPECT_THROW(mesh.SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}), std::invalid_argument);
    EXPECT_TRUE(mesh.GetIndices().empty());

    ContentContext context("level.json");
    // The JSON library turns a braced list of pairs that each start with a string into an object,
    // and the number lists into arrays. Index 7 has no vertex.
    const nlohmann::json fields = {{"_vertices", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}}, {"_indices", {0, 1, 7}}};
    JsonFieldReader reader(fields, "fields", context);
    mesh.VisitFields(reader);
    // The same kind of mistake that throws from SetMesh is logged when it comes from content, with
    // the context's name and the field's path in front.
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "level.json: fields._indices"));
    // The vertices are valid by themselves, but they are dropped along with the bad indices so
    // that no half-loaded mesh remains.
    EXPECT_TRUE(mesh.GetVertices().empty()) << "left empty";
    EXPECT_FALSE(_physics.Raycast({0.2f, 1.0f, 0.2f}, {0.0f, -1.0f, 0.0f}).has_value());

    // A failed load does not spoil the collider: good fields read into the same one give it a
    // shape. The vertex order makes the triangle face up, toward the ray, and (0.2, 0.2) lies
    // inside it because 0.2 + 0.2 is less than 1.
    const nlohmann::json good = {{"_vertices", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}}, {"_indices", {0, 1, 2}}};
    JsonFieldReader goodReader(good, "fields", context);
    mesh.VisitFields(goodReader);
    const auto hit = _physics.Raycast({0.2f, 1.0f, 0.2f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->Distance, 1.0f, 1e-5f);
}

} // namespace
