/*
 * Checks the sphere sweeps and sphere overlap queries against boxes, meshes and spheres placed
 * just inside or just outside the reach of the query. Each test builds its scene and queries it
 * without a simulation step, so colliders must be found as soon as they are added. Sweeps return
 * hits that are compared by distance, point and normal, while overlaps return plain colliders that
 * are compared by name.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

class PhysicsQueryTest : public PhysicsFixture {
protected:
    // Keeps the order of the query result, so comparing the names also checks the order.
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) {
            names.push_back(collider->GetSceneObject().GetName());
        }
        return names;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(PhysicsQueryTest, SphereCastAllReportsStartOverlapsThenEveryTouchAlongTheWay) {
    // The near face is at z = 1.2 - 0.5 = 0.7, inside the radius of 1, so the sweep already
    // overlaps it at distance 0.
    AddBox(MakeObject("Overlapping", {0.0f, 0.0f, 1.2f}));
    AddBox(MakeObject("Ahead", {0.0f, 0.0f, 5.0f}));
    AddBox(MakeObject("Grazed", {1.4f, 0.0f, 8.0f}));
    // Its nearest side is at x = 2.5, well outside the swept radius of 1.
    AddBox(MakeObject("Aside", {3.0f, 0.0f, 5.0f}));
    AddBox(MakeObject("Behind", {0.0f, 0.0f, -3.0f}));

    const auto hits = _physics.SphereCastAll({0.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Collider->GetSceneObject().GetName(), "Overlapping");
    EXPECT_EQ(hits[0].Distance, 0.0f);
    EXPECT_EQ(hits[0].Point, Vector3(0.0f)) << "a start overlap reports the origin";
    ExpectNear(hits[0].Normal, {0.0f, 0.0f, -1.0f});

    EXPECT_EQ(hits[1].Collider->GetSceneObject().GetName(), "Ahead");
    EXPECT_NEAR(hits[1].Distance, 3.5f, 1e-4f);
    ExpectNear(hits[1].Point, {0.0f, 0.0f, 4.5f});
    ExpectNear(hits[1].Normal, {0.0f, 0.0f, -1.0f});

    // The sphere passes 0.9 from the box's side: it first touches the near edge of that face.
    EXPECT_EQ(hits[2].Collider->GetSceneObject().GetName(), "Grazed");
    // The edge is at x = 1.4 - 0.5 = 0.9 and z = 7.5. Contact comes when 0.9² + dz² = 1, so dz =
    // sqrt(0.19), about 0.436, and the distance is about 7.064. The normal runs from the edge to
    // the sphere's centre at that moment.
    EXPECT_NEAR(hits[2].Distance, 7.5f - std::sqrt(0.19f), 1e-4f);
    ExpectNear(hits[2].Point, {0.9f, 0.0f, 7.5f});
    ExpectNear(hits[2].Normal, {-0.9f, 0.0f, -std::sqrt(0.19f)});

    const auto first = _physics.SphereCast({0.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 1.0f}, 20.0f);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Collider->GetSceneObject().GetName(), "Overlapping");
}

TEST_F(PhysicsQueryTest, ABlastSweepFindsEverythingWithinItsRadiusOfTheSegment) {
    // Radius 1 swept 1 up from the origin: the capsule between y = 0 and y = 1.
    AddBox(MakeObject("Below", {0.0f, -1.4f, 0.0f}));
    // The rounded top of the sweep reaches y = 2. This box starts at 1.9 and is found; TooHigh
    // starts at 2.1 and is not.
    AddBox(MakeObject("Above", {0.0f, 2.4f, 0.0f}));
    AddBox(MakeObject("TooHigh", {0.0f, 2.6f, 0.0f}));
    AddBox(MakeObject("Side", {1.45f, 0.5f, 0.0f}));
    SceneObject& floor = MakeObject("Floor", {0.0f, -0.9f, 0.0f});
    floor.AddComponent<MeshCollider>().SetMesh(
        {{-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f}},
        {0, 1, 2, 0, 2, 3});

    std::vector<std::string> names;
    for (const RaycastHit& hit : _physics.SphereCastAll({0.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 1.0f, 0.0f}, 1.0f)) {
        names.push_back(hit.Collider->GetSceneObject().GetName());
    }
    // Below, Side and Floor all overlap the sphere at its start and tie at distance 0, so sorting
    // keeps the test independent of their order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Above", "Below", "Floor", "Side"}));
}

TEST_F(PhysicsQueryTest, OverlapSphereFindsCollidersWithinTheRadiusOnTheMaskedLayers) {
    AddBox(MakeObject("Near", {1.4f, 0.0f, 0.0f}));
    // The bottom face is at exactly y = 1.0, the limit of the radius. Near is at 0.9 and Far at
    // 1.1, one on each side of it.
    AddBox(MakeObject("Touching", {0.0f, 1.5f, 0.0f}));
    AddBox(MakeObject("Far", {1.6f, 0.0f, 0.0f}));
    SceneObject& other = MakeObject("OtherLayer", {-1.0f, 0.0f, 0.0f});
    other.SetLayer(8);
    AddBox(other);
    AddBox(MakeObject("Zone", {0.0f, 0.0f, 1.0f})).SetIsTrigger(true);
    MakeCrate("Crate", {0.0f, -1.0f, 0.0f});
    // The surface is 5 away from the query centre, so this one is found only if the sphere counts
    // as solid.
    MakeObject("Around", {0.0f, 0.0f, 0.0f}).AddComponent<SphereCollider>().SetRadius(5.0f);

    EXPECT_EQ(Names(_physics.OverlapSphere({0.0f, 0.0f, 0.0f}, 1.0f)),
              (std::vector<std::string>{"Near", "Touching", "OtherLayer", "Zone", "Crate", "Around"}))
        << "touching counts; a centre inside a solid shape counts; creation order";
    // Clearing bit 8 removes OtherLayer and the Ignore policy removes Zone; the others keep their
    // order.
    EXPECT_EQ(
        Names(_physics.OverlapSphere({0.0f, 0.0f, 0.0f}, 1.0f, ~(1u << 8), QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"Near", "Touching", "Crate", "Around"}));
    EXPECT_EQ(Names(_physics.OverlapSphere({0.0f, 0.0f, 0.0f}, 1.0f, 1u << 8)),
              (std::vector<std::string>{"OtherLayer"}));
    // A negative radius finds nothing, even though the centre lies inside Around.
    EXPECT_TRUE(_physics.OverlapSphere({0.0f, 0.0f, 0.0f}, -1.0f).empty());
}

} // namespace
