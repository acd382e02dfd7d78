/*
 * Checks what a ray hits and the distance, point, normal and body it reports. Plain tests cover
 * ordering, range, starts inside a collider, layer masks and trigger policy. A parameterised test
 * shoots one fixed ray at a target whose collider, scale and rotation come from a ShapeCase, so a
 * new shape needs only a new entry with its expected distance and normal. No test steps the
 * simulation: queries must see changes to colliders and transforms straight away.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace Engine;

namespace {

constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};

class RaycastTest : public PhysicsFixture {};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(RaycastTest, HitsTheNearestColliderWithItsPointNormalAndDistance) {
    // Far is created before Near, so the order of the results below has to come from distance and
    // not from creation.
    BoxCollider& far = AddBox(MakeObject("Far", {0.0f, 0.0f, 10.0f}));
    BoxCollider& near = AddBox(MakeObject("Near", {0.0f, 0.0f, 5.0f}));
    Rigidbody& body = MakeCrate("Off the ray", {3.0f, 0.0f, 5.0f});

    // The direction has length 2, yet the expected distance is 5 - 0.5 = 4.5: distances are in
    // world units, not in multiples of the direction.
    const auto hit = _physics.Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider, Handle<Collider>(near));
    EXPECT_EQ(hit->Rigidbody, nullptr) << "a static collider has no body";
    EXPECT_NEAR(hit->Distance, 4.5f, 1e-5f);
    ExpectNear(hit->Point, {0.0f, 0.0f, 4.5f});
    ExpectNear(hit->Normal, {0.0f, 0.0f, -1.0f});

    const auto all = _physics.RaycastAll({0.0f, 0.0f, 0.0f}, Forward);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Collider, Handle<Collider>(near));
    EXPECT_EQ(all[1].Collider, Handle<Collider>(far));
    EXPECT_NEAR(all[1].Distance, 9.5f, 1e-5f);

    // The near face is at 4.5, so a limit of 4.4 stops just short of it.
    EXPECT_FALSE(_physics.Raycast({0.0f, 0.0f, 0.0f}, Forward, 4.4f).has_value())
        << "beyond the maximum distance";
    EXPECT_FALSE(_physics.Raycast({0.0f, 0.0f, 0.0f}, Vector3(0.0f)).has_value()) << "no direction, no hit";
    // The static call takes no world, yet must find the crate in this fixture's world. The ray
    // comes straight down on the crate's top face, hence the upward normal.
    const auto side = Physics::Raycast({3.0f, 5.0f, 5.0f}, {0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(side.has_value());
    EXPECT_EQ(side->Rigidbody, Handle<Rigidbody>(body));
    ExpectNear(side->Normal, {0.0f, 1.0f, 0.0f});
}

// One target for the shared ray. Build adds the collider and may scale or turn the object;
// Distance and Normal are the expected hit. Name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct ShapeCase {
    const char* Name;
    std::function<void(SceneObject&)> Build;
    float Distance;
    Vector3 Normal;
};

class RaycastShapeTest : public PhysicsFixture, public ::testing::WithParamInterface<ShapeCase> {};

// A ray from the origin along +z against one collider whose object sits at z = 5.
TEST_P(RaycastShapeTest, MeetsTheScaledAndTurnedShape) {
    SceneObject& target = MakeObject("Target", {0.0f, 0.0f, 5.0f});
    GetParam().Build(target);
    const auto hit = _physics.Raycast({0.0f, 0.0f, 0.0f}, Forward);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->Distance, GetParam().Distance, 1e-4f);
    ExpectNear(hit->Normal, GetParam().Normal, 1e-4f);
    // The ray starts at the origin with a unit direction, so the expected point is the direction
    // times the distance.
    ExpectNear(hit->Point, Forward * GetParam().Distance, 1e-4f);
}

// Cosine of 30 degrees, about 0.866, from which the turned box's distance and normal are both
// worked out.
const float Cos30 = std::sqrt(3.0f) / 2.0f;

INSTANTIATE_TEST_SUITE_P(
    Shapes, RaycastShapeTest,
    ::testing::Values(ShapeCase{"Sphere",
                                [](SceneObject& o) { o.AddComponent<SphereCollider>().SetRadius(1.0f); },
                                4.0f,
                                {0.0f, 0.0f, -1.0f}},
                      ShapeCase{"SphereScaledByItsLargestAxis",
                                [](SceneObject& o) {
                                    // Only y is scaled by 3, but the collider stays a sphere and
                                    // takes the largest factor: radius 0.5 x 3 = 1.5, so the
                                    // surface is met at 5 - 1.5 = 3.5.
                                    o.GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
                                    o.AddComponent<SphereCollider>();
                                },
                                3.5f,
                                {0.0f, 0.0f, -1.0f}},
                      ShapeCase{"BoxWithCenter",
                                [](SceneObject& o) {
                                    // The offset moves the box to z = 6 while the object stays at
                                    // 5, so the near face is at 5.5.
                                    o.AddComponent<BoxCollider>().SetCenter({0.0f, 0.0f, 1.0f});
                                },
                                5.5f,
                                {0.0f, 0.0f, -1.0f}},
                      ShapeCase{"BoxTurnedAboutY",
                                [](SceneObject& o) {
                                    // The ray runs through the box's centre at 30 degrees to the
                                    // face's normal, so it meets the face 0.5 / 0.866, about
                                    // 0.577, before the centre, at about 4.423.
                                    o.GetTransform().SetRotation(Quat::Euler(0.0f, 30.0f, 0.0f));
                                    o.AddComponent<BoxCollider>();
                                },
                                5.0f - 0.5f / Cos30,
                                {-0.5f, 0.0f, -Cos30}},
                      ShapeCase{"CapsuleAlongX",
                                [](SceneObject& o) {
                                    auto& capsule = o.AddComponent<CapsuleCollider>();
                                    // Lying along x, the capsule turns its side to the ray, so
                                    // only the radius counts: 5 - 0.25 = 4.75. Along z its half
                                    // height of 2 would give 3.
                                    capsule.SetDirection(CapsuleDirection::X);
                                    capsule.SetRadius(0.25f);
                                    capsule.SetHeight(4.0f);
                                },
                                4.75f,
                                {0.0f, 0.0f, -1.0f}},
                      ShapeCase{"CapsuleCapScaled",
                                [](SceneObject& o) {
                                    // The capsule's own axis is y, whose scale of 1 leaves the
                                    // height at 3, while x and z double the radius to 1. The turn
                                    // about x lays it along the ray, so the tip is met at 5 - 3 /
                                    // 2 = 3.5.
                                    o.GetTransform().SetLocalScale({2.0f, 1.0f, 2.0f});
                                    o.GetTransform().SetRotation(Quat::Euler(-90.0f, 0.0f, 0.0f));
                                    auto& capsule = o.AddComponent<CapsuleCollider>();
                                    capsule.SetRadius(0.5f);
                                    capsule.SetHeight(3.0f);
                                },
                                3.5f,
                                {0.0f, 0.0f, -1.0f}},
                      ShapeCase{"MeshFrontFace",
                                [](SceneObject& o) {
                                    // The order of the corners decides the front: the cross
                                    // product of the edges from the first corner points along -z,
                                    // towards the ray. Swapping two corners would let the ray
                                    // through.
                                    o.AddComponent<MeshCollider>().SetMesh(
                                        {{-1.0f, -1.0f, 0.0f}, {-1.0f, 2.0f, 0.0f}, {2.0f, -1.0f, 0.0f}},
                                        {0, 1, 2});
                                },
                                5.0f,
                                {0.0f, 0.0f, -1.0f}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RaycastTest, ARayStartingInsideAColliderIgnoresIt) {
    Rigidbody& holder = MakeCrate("Holder", {0.0f, 0.0f, 0.0f}, true);
    // The box now spans z = -1.5 to 1.5 and contains the ray's start at 0.5. The wall's near face
    // at 5.5 is then 5.0 away.
    holder.GetSceneObject().GetComponent<BoxCollider>()->SetSize({3.0f, 3.0f, 3.0f});
    BoxCollider& wall = AddBox(MakeObject("Wall", {0.0f, 0.0f, 6.0f}));
    const auto hit = _physics.Raycast({0.0f, 0.0f, 0.5f}, Forward);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider, Handle<Collider>(wall));
    EXPECT_NEAR(hit->Distance, 5.0f, 1e-5f);

    // A mesh is one-sided: from behind (or from inside a closed one) its faces let the ray out.
    SceneObject& sheet = MakeObject("Sheet", {0.0f, 0.0f, 3.0f});
    // This winding faces +z, so the first ray below comes from behind and the second, starting at
    // z = 5, meets the front.
    sheet.AddComponent<MeshCollider>().SetMesh(
        {{-1.0f, -1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}}, {0, 1, 2});
    // At y = 0.5 the ray passes inside the triangle; at y = 0 it would run exactly through its
    // slanted edge, where a hit or a miss proves little.
    const auto back = _physics.Raycast({0.0f, 0.5f, 0.5f}, Forward);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Collider, Handle<Collider>(wall));
    const auto front = _physics.Raycast({0.0f, 0.5f, 5.0f}, -Forward);
    ASSERT_TRUE(front.has_value());
    EXPECT_EQ(front->Collider->GetSceneObject().GetName(), "Sheet");
}

TEST_F(RaycastTest, LayerMaskAndTriggerPolicyChooseWhatIsHit) {
    SceneObject& zone = MakeObject("Zone", {0.0f, 0.0f, 3.0f});
    AddBox(zone).SetIsTrigger(true);
    SceneObject& hidden = MakeObject("Hidden", {0.0f, 0.0f, 5.0f});
    hidden.SetLayer(8);
    AddBox(hidden);
    AddBox(MakeObject("Back", {0.0f, 0.0f, 7.0f}));
    // Returns the name of the nearest hit, or "none", so that each expectation below is one mask
    // and one policy.
    auto first = [&](std::uint32_t mask, QueryTriggerInteraction triggers) {
        const auto hit =
            _physics.Raycast({0.0f, 0.0f, 0.0f}, Forward, PhysicsWorld::Infinity, mask, triggers);
        return hit ? hit->Collider->GetSceneObject().GetName() : std::string("none");
    };
    EXPECT_EQ(first(PhysicsWorld::AllLayers, QueryTriggerInteraction::UseGlobal), "Zone")
        << "triggers by default";
    EXPECT_EQ(first(PhysicsWorld::AllLayers, QueryTriggerInteraction::Ignore), "Hidden");
    // Clearing bit 8 skips Hidden as well as the ignored trigger, which leaves Back.
    EXPECT_EQ(first(~(1u << 8), QueryTriggerInteraction::Ignore), "Back");
    EXPECT_EQ(first(1u << 8, QueryTriggerInteraction::Collide), "Hidden");
    // This changes only what UseGlobal means; an explicit Collide still hits the trigger.
    _physics.SetQueriesHitTriggers(false);
    EXPECT_EQ(first(PhysicsWorld::AllLayers, QueryTriggerInteraction::UseGlobal), "Hidden");
    EXPECT_EQ(first(PhysicsWorld::AllLayers, QueryTriggerInteraction::Collide), "Zone");

    // Two ways out of the queries are tried together: disabling the collider itself and
    // deactivating its whole object.
    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    hidden.SetActive(false);
    EXPECT_EQ(first(PhysicsWorld::AllLayers, QueryTriggerInteraction::Collide), "Back")
        << "disabled and inactive colliders are out of every query";
}

} // namespace
