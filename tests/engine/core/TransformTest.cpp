/*
 * Pins down how Transform derives world placement from local values and how that placement,
 * sibling order and active state respond to a change of parent. The tests create named objects in
 * the fixture's world and hold references to them while more objects are created. Expected
 * directions rest on +Z being forward, +X right and +Y up.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "tests/support/WorldFixture.h"

using namespace Engine;

namespace {

class TransformTest : public WorldFixture {};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Turns +Z onto +X and +X onto -Z, so the rotated expectations below are whole numbers.
const glm::quat kYaw90 = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

TEST_F(TransformTest, WorldValuesComposeThroughTheParentChain) {
    Transform& parent = GetWorld().CreateObject("Parent").GetTransform();
    Transform& child = GetWorld().CreateObject("Child", &parent).GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(kYaw90);
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});

    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns
    // to (2, 0, 0) and shifts by 10 to (12, 0, 0).
    ExpectNear(child.GetPosition(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.Right(), {0, 0, -1});
    ExpectNear(child.GetLossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
    // Directions take the rotation but not the scale, so the length stays 1 under a parent scaled
    // by 2.
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});

    // The parent sits at this world position, so the local offset must come out as zero.
    child.SetPosition({10, 0, 0});
    ExpectNear(child.GetLocalPosition(), {0, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalPlacement) {
    Transform& a = GetWorld().CreateObject("A").GetTransform();
    Transform& b = GetWorld().CreateObject("B").GetTransform();
    Transform& item = GetWorld().CreateObject("Item").GetTransform();
    a.SetLocalPosition({5, 0, 0});
    item.SetLocalPosition({1, 1, 1});

    // With true the world position is kept and the local one recomputed: 1 - 5 = -4 on x.
    item.SetParent(&a, true);
    ExpectNear(item.GetPosition(), {1, 1, 1});
    ExpectNear(item.GetLocalPosition(), {-4, 1, 1});
    // With false the local value is carried over untouched, and the world position follows the new
    // parent.
    item.SetParent(&b, false);
    ExpectNear(item.GetLocalPosition(), {-4, 1, 1});
    item.SetParent(nullptr);
    EXPECT_EQ(item.GetParent(), nullptr);
    EXPECT_EQ(b.GetChildCount(), 0u);
}

TEST_F(TransformTest, SiblingIndexAndFindByPath) {
    Transform& root = GetWorld().CreateObject("Root").GetTransform();
    Transform& first = GetWorld().CreateObject("First", &root).GetTransform();
    Transform& second = GetWorld().CreateObject("Second", &root).GetTransform();
    GetWorld().CreateObject("Leaf", &second);

    EXPECT_EQ(second.GetSiblingIndex(), 1);
    second.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &second);
    EXPECT_EQ(first.GetSiblingIndex(), 1);
    first.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &first);
    // Puts Second in front again, so that SetAsLastSibling has a real move to make.
    second.SetSiblingIndex(0);
    second.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(1), &second);
    ASSERT_NE(root.Find("Second/Leaf"), nullptr);
    EXPECT_EQ(root.Find("Second/Leaf")->GetSceneObject().GetName(), "Leaf");
    EXPECT_EQ(root.Find("Nope"), nullptr);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
    Transform& root = GetWorld().CreateObject("Root").GetTransform();
    Transform& child = GetWorld().CreateObject("Child", &root).GetTransform();
    // Accepting the call would close a loop in the parent chain; instead the parent stays null and
    // an error is logged.
    root.SetParent(&child);
    EXPECT_EQ(root.GetParent(), nullptr);
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "descendant"));
}

TEST_F(TransformTest, ReparentingUnderInactiveParentDeactivates) {
    SceneObject& hidden = GetWorld().CreateObject("Hidden");
    hidden.SetActive(false);
    SceneObject& item = GetWorld().CreateObject("Item");
    // Item's own active flag is never touched; the result comes from the parent alone, so
    // detaching it restores activity.
    item.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(item.IsActiveInHierarchy());
    item.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(item.IsActiveInHierarchy());
}

TEST_F(TransformTest, LookAtPointsForwardAtTarget) {
    Transform& t = GetWorld().CreateObject("Eye").GetTransform();
    t.SetPosition({0, 0, 0});
    t.LookAt({5, 0, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
}

} // namespace
