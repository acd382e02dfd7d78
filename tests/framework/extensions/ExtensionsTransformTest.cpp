/*
 * Checks the transform helpers: editing single components of position, scale and rotation, turning
 * about an object's own axes, sorting, destroying and switching children, and walking a hierarchy.
 * The fixture places a child under a moved, turned and scaled parent, and tables of small edit
 * functions run against that child after its start values are restored. The hierarchy tests build
 * their own trees, in which witness components write deactivations and destructions into a shared
 * recorder, so that the order of events can be compared as a list of strings. Deferred destruction
 * shows up only after Step, and the recorder has to outlive the world that reports to it.
 */
#include "framework/extensions/ExtensionsTransform.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/Layers.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "tests/support/CallRecorder.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// Records its object's deactivation and destruction by name.
class Witness final : public Component {
    ENGINE_OBJECT_TYPE(Witness, "Tests.Witness", Component)
public:
    // Must be set right after the component is added, because both callbacks use it without a null
    // check. The recorder belongs to the fixture.
    CallRecorder* Recorder = nullptr;

protected:
    void OnDeactivate() override { Recorder->Add("off " + GetSceneObject().GetName()); }
    void OnDestroyed() override { Recorder->Add("gone " + GetSceneObject().GetName()); }
};

// Allows 1e-4 per component for the rounding that rotation and conversion between spaces bring.
// Euler angles go through it too, in degrees.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << label;
}

class ExtensionsTransformTest : public WorldFixture {
protected:
    ExtensionsTransformTest() {
        // A parent that moves, turns and scales, so that world and local values differ.
        _parent = &GetWorld().CreateObject("Parent").GetTransform();
        _parent->SetPosition({10, 0, 0});
        _parent->SetRotation(Quat::Euler(0, 90, 0));
        _parent->SetLocalScale(Vector3(2.0f));
        _child = &GetWorld().CreateObject("Child", _parent).GetTransform();
        _child->SetLocalPosition({1, 2, 3});
        // Three different scale factors make it visible when an edit touches the wrong axis.
        _child->SetLocalScale({1, 3, 5});
    }
    // The witnesses report to _calls while the world tears down, so the world goes first.
    ~ExtensionsTransformTest() override { _world.reset(); }

    // Creates a named child that reports to the fixture's recorder. It returns the transform so
    // that calls can be nested to build deeper levels.
    Transform& AddChild(Transform& parent, const std::string& name) {
        SceneObject& object = GetWorld().CreateObject(name, &parent);
        object.AddComponent<Witness>().Recorder = &_calls;
        return object.GetTransform();
    }

    // Lists the direct children by name in the order GetChildren gives them; grandchildren are not
    // included.
    std::vector<std::string> ChildNames(const Transform& transform) {
        std::vector<std::string> names;
        for (const Transform* child : ExtensionsTransform::GetChildren(transform)) {
            names.push_back(child->GetSceneObject().GetName());
        }
        return names;
    }

    Transform* _parent = nullptr;
    Transform* _child = nullptr;
    CallRecorder _calls;
};

TEST_F(ExtensionsTransformTest, PositionMembersEditOnlyTheNamedComponents) {
    using T = ExtensionsTransform;
    struct Case {
        const char* Name;
        std::function<void(Transform&)> Edit;
        // Chooses the space in which the result is read back: local position when true, world
        // position when false.
        bool Local;
        Vector3 Expected;
    };
    // The start value and the world rows of the table both depend on this number, so it has to
    // change together with the fixture's parent or child.
    const Vector3 world{16, 4, -2}; // (10, 0, 0) + yaw 90 of (2, 4, 6)
    const Vector3 local{1, 2, 3};
    // The world forms move along the world axes whatever the parent's rotation. TranslateX by 1
    // gives (17, 4, -2), whereas TranslateLocalX by 1 gives the local position (2, 2, 3), which in
    // world space is a move of -2 along Z because of the parent's yaw and scale.
    const Case cases[] = {
        {"SetX", [](Transform& t) { T::SetX(t, 7); }, false, {7, world.y, world.z}},
        {"SetY", [](Transform& t) { T::SetY(t, 7); }, false, {world.x, 7, world.z}},
        {"SetZ", [](Transform& t) { T::SetZ(t, 7); }, false, {world.x, world.y, 7}},
        {"SetXY", [](Transform& t) { T::SetXY(t, 7, 8); }, false, {7, 8, world.z}},
        {"SetXZ", [](Transform& t) { T::SetXZ(t, 7, 8); }, false, {7, world.y, 8}},
        {"SetYZ", [](Transform& t) { T::SetYZ(t, 7, 8); }, false, {world.x, 7, 8}},
        {"SetXYZ", [](Transform& t) { T::SetXYZ(t, 7, 8, 9); }, false, {7, 8, 9}},
        {"SetLocalX", [](Transform& t) { T::SetLocalX(t, 7); }, true, {7, 2, 3}},
        {"SetLocalY", [](Transform& t) { T::SetLocalY(t, 7); }, true, {1, 7, 3}},
        {"SetLocalZ", [](Transform& t) { T::SetLocalZ(t, 7); }, true, {1, 2, 7}},
        {"SetLocalXY", [](Transform& t) { T::SetLocalXY(t, 7, 8); }, true, {7, 8, 3}},
        {"SetLocalXZ", [](Transform& t) { T::SetLocalXZ(t, 7, 8); }, true, {7, 2, 8}},
        {"SetLocalYZ", [](Transform& t) { T::SetLocalYZ(t, 7, 8); }, true, {1, 7, 8}},
        {"SetLocalXYZ", [](Transform& t) { T::SetLocalXYZ(t, 7, 8, 9); }, true, {7, 8, 9}},
        {"TranslateX", [](Transform& t) { T::TranslateX(t, 1); }, false, world + Vector3(1, 0, 0)},
        {"TranslateY", [](Transform& t) { T::TranslateY(t, 1); }, false, world + Vector3(0, 1, 0)},
        {"TranslateZ", [](Transform& t) { T::TranslateZ(t, 1); }, false, world + Vector3(0, 0, 1)},
        {"TranslateXY", [](Transform& t) { T::TranslateXY(t, 1, 2); }, false, world + Vector3(1, 2, 0)},
        {"TranslateXZ", [](Transform& t) { T::TranslateXZ(t, 1, 2); }, false, world + Vector3(1, 0, 2)},
        {"TranslateYZ", [](Transform& t) { T::TranslateYZ(t, 1, 2); }, false, world + Vector3(0, 1, 2)},
        {"TranslateXYZ", [](Transform& t) { T::TranslateXYZ(t, 1, 2, 3); }, false, world + Vector3(1, 2, 3)},
        {"TranslateLocalX", [](Transform& t) { T::TranslateLocalX(t, 1); }, true, local + Vector3(1, 0, 0)},
        {"TranslateLocalY", [](Transform& t) { T::TranslateLocalY(t, 1); }, true, local + Vector3(0, 1, 0)},
        {"TranslateLocalZ", [](Transform& t) { T::TranslateLocalZ(t, 1); }, true, local + Vector3(0, 0, 1)},
        {"TranslateLocalXY", [](Transform& t) { T::TranslateLocalXY(t, 1, 2); }, true,
         local + Vector3(1, 2, 0)},
        {"TranslateLocalXZ", [](Transform& t) { T::TranslateLocalXZ(t, 1, 2); }, true,
         local + Vector3(1, 0, 2)},
        {"TranslateLocalYZ", [](Transform& t) { T::TranslateLocalYZ(t, 1, 2); }, true,
         local + Vector3(0, 1, 2)},
        {"TranslateLocalXYZ", [](Transform& t) { T::TranslateLocalXYZ(t, 1, 2, 3); }, true,
         local + Vector3(1, 2, 3)},
        {"ResetPosition", [](Transform& t) { T::ResetPosition(t); }, false, {0, 0, 0}},
        {"ResetLocalPosition", [](Transform& t) { T::ResetLocalPosition(t); }, true, {0, 0, 0}},
    };
    ExpectNear(_child->GetPosition(), world, "starting world position");
    for (const Case& c : cases) {
        // Each edit starts again from the same place; otherwise the results of earlier rows would
        // add up.
        _child->SetLocalPosition(local);
        c.Edit(*_child);
        ExpectNear(c.Local ? _child->GetLocalPosition() : _child->GetPosition(), c.Expected, c.Name);
    }
}

TEST_F(ExtensionsTransformTest, ScaleMembersSetOrMultiplyTheLocalScale) {
    using T = ExtensionsTransform;
    struct Case {
        const char* Name;
        std::function<void(Transform&)> Edit;
        Vector3 Expected;
    };
    // Starting from (1, 3, 5), the Set forms replace the named axes and leave the others. The
    // ScaleBy forms for one or two axes multiply: ScaleByXZ with 2 and 3 gives (1 * 2, 3, 5 * 3) =
    // (2, 3, 15). A single argument applies to each axis in the name.
    const Case cases[] = {
        {"SetScaleX", [](Transform& t) { T::SetScaleX(t, 7); }, {7, 3, 5}},
        {"SetScaleY", [](Transform& t) { T::SetScaleY(t, 7); }, {1, 7, 5}},
        {"SetScaleZ", [](Transform& t) { T::SetScaleZ(t, 7); }, {1, 3, 7}},
        {"SetScaleXY", [](Transform& t) { T::SetScaleXY(t, 7, 8); }, {7, 8, 5}},
        {"SetScaleXZ", [](Transform& t) { T::SetScaleXZ(t, 7, 8); }, {7, 3, 8}},
        {"SetScaleYZ", [](Transform& t) { T::SetScaleYZ(t, 7, 8); }, {1, 7, 8}},
        {"SetScaleXY(xy)", [](Transform& t) { T::SetScaleXY(t, 7); }, {7, 7, 5}},
        {"SetScale(x, y, z)", [](Transform& t) { T::SetScale(t, 7, 8, 9); }, {7, 8, 9}},
        {"SetScale(s)", [](Transform& t) { T::SetScale(t, 7); }, {7, 7, 7}},
        {"ScaleByX", [](Transform& t) { T::ScaleByX(t, 2); }, {2, 3, 5}},
        {"ScaleByY", [](Transform& t) { T::ScaleByY(t, 2); }, {1, 6, 5}},
        {"ScaleByZ", [](Transform& t) { T::ScaleByZ(t, 2); }, {1, 3, 10}},
        {"ScaleByXY(x, y)", [](Transform& t) { T::ScaleByXY(t, 2, 3); }, {2, 9, 5}},
        {"ScaleByXZ(x, z)", [](Transform& t) { T::ScaleByXZ(t, 2, 3); }, {2, 3, 15}},
        {"ScaleByYZ(y, z)", [](Transform& t) { T::ScaleByYZ(t, 2, 3); }, {1, 6, 15}},
        {"ScaleByXY(r)", [](Transform& t) { T::ScaleByXY(t, 2); }, {2, 6, 5}},
        {"ScaleByXZ(r)", [](Transform& t) { T::ScaleByXZ(t, 2); }, {2, 3, 10}},
        {"ScaleByYZ(r)", [](Transform& t) { T::ScaleByYZ(t, 2); }, {1, 6, 10}},
        // The XYZ forms set rather than multiply.
        {"ScaleByXYZ(x, y, z)", [](Transform& t) { T::ScaleByXYZ(t, 2, 3, 4); }, {2, 3, 4}},
        {"ScaleByXYZ(r)", [](Transform& t) { T::ScaleByXYZ(t, 2); }, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        // The multiplying rows need a known start value, so the scale is restored before each
        // edit.
        _child->SetLocalScale({1, 3, 5});
        c.Edit(*_child);
        ExpectNear(_child->GetLocalScale(), c.Expected, c.Name);
    }
}

TEST_F(ExtensionsTransformTest, EulerSettersReplaceOneAngleInTheirSpace) {
    // The pitches used here stay at 50 degrees or less. Near 90 degrees several Euler triples
    // describe one rotation, and the angles read back could differ from those that were set.
    _child->SetRotation(Quat::Euler(30, 10, 0));
    ExtensionsTransform::SetRotationY(*_child, 120);
    ExpectNear(Quat::ToEuler(_child->GetRotation()), {30, 120, 0}, "world y replaced");
    ExtensionsTransform::SetRotationZ(*_child, 45);
    ExpectNear(Quat::ToEuler(_child->GetRotation()), {30, 120, 45}, "world z replaced");

    _child->SetLocalRotation(Quat::Euler(20, 0, 0));
    ExtensionsTransform::SetLocalRotationX(*_child, 50);
    ExpectNear(Quat::ToEuler(_child->GetLocalRotation()), {50, 0, 0}, "local x replaced");
    // The local pitch of 50 combines with the parent's yaw of 90, which shows that the setter
    // worked in local space.
    ExpectNear(Quat::ToEuler(_child->GetRotation()), {50, 90, 0}, "the parent's yaw stays on top");

    // Resetting the world rotation has to cancel the parent's yaw, so the child ends up with a
    // local yaw of -90. Resetting the local rotation instead leaves the child aligned with its
    // parent.
    ExtensionsTransform::ResetRotation(*_child);
    EXPECT_NEAR(Quat::Angle(_child->GetRotation(), Quat::Identity()), 0.0f, 1e-3f);
    ExtensionsTransform::ResetLocalRotation(*_child);
    EXPECT_NEAR(Quat::Angle(_child->GetRotation(), _parent->GetRotation()), 0.0f, 1e-3f);
}

TEST_F(ExtensionsTransformTest, RotateAroundTurnsAboutTheOwnAxes) {
    Transform& object = GetWorld().CreateObject("Free").GetTransform();
    object.SetRotation(Quat::Euler(0, 90, 0)); // facing +X; its own x axis is world -Z
    // A turn about the world x axis would leave a forward vector of +X unchanged, so this result
    // proves that the object's own axis is used.
    ExtensionsTransform::RotateAroundX(object, 90);
    ExpectNear(object.Forward(), {0, -1, 0}, "pitched down about its own x");
    // After the pitch the up axis points to +X; a roll of 90 about the downward forward axis
    // carries it to +Z.
    ExtensionsTransform::RotateAroundZ(object, 90);
    ExpectNear(object.Forward(), {0, -1, 0}, "rolling keeps the forward axis");
    ExpectNear(object.Up(), {0, 0, 1}, "the roll turned its up axis");
    // The own y axis is now world +Z, so the turn swings the forward vector from down to -X. About
    // the world y axis it would have stayed down.
    ExtensionsTransform::RotateAroundY(object, -90);
    ExpectNear(object.Forward(), {-1, 0, 0}, "turned about its own y");
    ExpectNear(object.Up(), {0, 0, 1}, "turning about its own y keeps it");
}

TEST_F(ExtensionsTransformTest, SortOrdersChildrenByKeyStably) {
    Transform& root = GetWorld().CreateObject("Root").GetTransform();
    // The layer serves as the sort key. Two children share key 2, with c created before d, so an
    // unstable sort could swap them.
    const std::pair<const char*, int> children[] = {{"c", 2}, {"a", 1}, {"d", 2}, {"b", 0}};
    for (auto [name, layer] : children) {
        AddChild(root, name).GetSceneObject().SetLayer(layer);
    }
    ExtensionsTransform::Sort(root, [](Transform& child) { return child.GetSceneObject().GetLayer(); });
    EXPECT_THAT(ChildNames(root), ::testing::ElementsAre("b", "a", "c", "d")) << "c stays before d";
    // The index each child reports must match its slot in the parent, not just the order of the
    // list.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(root.GetChild(static_cast<std::size_t>(i))->GetSiblingIndex(), i);
    }
}

TEST_F(ExtensionsTransformTest, SortAlphabeticallyIgnoresCaseFirst) {
    Transform& root = GetWorld().CreateObject("Root").GetTransform();
    // The lower-case spelling of apple and banana is added before the capitalised one, so the
    // expected order cannot come from a stable sort that merely ignores case. A plain character
    // comparison would fail too, as it puts Cherry before apple.
    for (const char* name : {"banana", "apple", "Cherry", "Apple", "Banana"}) {
        AddChild(root, name);
    }
    ExtensionsTransform::SortAlphabetically(root);
    EXPECT_THAT(ChildNames(root), ::testing::ElementsAre("Apple", "apple", "Banana", "banana", "Cherry"));
}

TEST_F(ExtensionsTransformTest, DestroyChildrenGoesLastToFirstAtTheFrameEnd) {
    Transform& root = GetWorld().CreateObject("Root").GetTransform();
    AddChild(root, "a");
    AddChild(root, "b");
    // The grandchild c1 shows the order inside one subtree: deactivation runs from parent to
    // child, destruction from child to parent.
    AddChild(AddChild(root, "c"), "c1");
    ExtensionsTransform::DestroyChildren(root);
    EXPECT_EQ(root.GetChildCount(), 3u) << "deferred";
    Step();
    EXPECT_EQ(root.GetChildCount(), 0u);
    EXPECT_THAT(_calls.Calls(), ::testing::ElementsAre("off c", "off c1", "gone c1", "gone c", "off b",
                                                       "gone b", "off a", "gone a"));
    // The recorder still holds the events of the first call, which would hide whether the second
    // one added more.
    _calls.Clear();
    ExtensionsTransform::DestroyChildren(root);
    Step();
    EXPECT_TRUE(_calls.Calls().empty()) << "nothing to destroy";
}

TEST_F(ExtensionsTransformTest, DestroyChildrenImmediateDestroysNowLastToFirst) {
    SceneObject& root = GetWorld().CreateObject("Root");
    AddChild(root.GetTransform(), "a");
    AddChild(root.GetTransform(), "b");
    // No Step follows, because this form finishes the destruction before it returns. Each child is
    // deactivated and destroyed completely before the one in front of it is touched.
    ExtensionsSceneObject::DestroyChildrenImmediate(root);
    EXPECT_EQ(root.GetTransform().GetChildCount(), 0u);
    EXPECT_THAT(_calls.Calls(), ::testing::ElementsAre("off b", "gone b", "off a", "gone a"));
}

TEST_F(ExtensionsTransformTest, SetActiveChildrenGoesLastToFirst) {
    Transform& root = GetWorld().CreateObject("Root").GetTransform();
    AddChild(root, "a");
    AddChild(root, "b");
    ExtensionsTransform::SetActiveChildren(root, false);
    EXPECT_THAT(_calls.Calls(), ::testing::ElementsAre("off b", "off a"));
    EXPECT_FALSE(root.GetChild(0)->GetSceneObject().IsActiveSelf());
    // The witness does not record activation, so this direction is checked through the state
    // alone. IsActiveInHierarchy also requires the ancestors to be active.
    ExtensionsTransform::SetActiveChildren(root, true);
    EXPECT_TRUE(root.GetChild(1)->GetSceneObject().IsActiveInHierarchy());
}

TEST_F(ExtensionsTransformTest, RecursiveActionWalksPreOrderAndSeesChildrenAddedOnTheWay) {
    Transform& root = GetWorld().CreateObject("Root").GetTransform();
    Transform& a = AddChild(root, "a");
    AddChild(a, "a1");
    // An inactive child is part of the tree to show that the walk visits it as well.
    AddChild(root, "b").GetSceneObject().SetActive(false);
    std::vector<std::string> visited;
    ExtensionsTransform::RecursiveAction(root, [&](Transform& each) {
        visited.push_back(each.GetSceneObject().GetName());
        if (each.GetSceneObject().GetName() == "a1") {
            // The new object is appended to the root while the walk is still inside a. It is
            // visited last, so the walk must notice children added after it has started on their
            // parent.
            GetWorld().CreateObject("late", &root);
        }
    });
    EXPECT_THAT(visited, ::testing::ElementsAre("Root", "a", "a1", "b", "late"));

    std::vector<bool> hasWitness;
    // The typed form also calls the action for objects that lack the component and passes null for
    // them. Root and late have no Witness, which gives the false at either end.
    ExtensionsTransform::RecursiveAction<Witness>(root,
                                                  [&](Witness* witness) { hasWitness.push_back(witness); });
    EXPECT_THAT(hasWitness, ::testing::ElementsAre(false, true, true, true, false));
}

TEST_F(ExtensionsTransformTest, LayerWalksDifferOnInactiveObjects) {
    SceneObject& root = GetWorld().CreateObject("Root");
    Transform& shown = AddChild(root.GetTransform(), "shown");
    Transform& hidden = AddChild(root.GetTransform(), "hidden");
    // This object is active itself and inactive only through its parent, so it shows whether a
    // walk skips the whole subtree or just the one object.
    Transform& underHidden = AddChild(hidden, "underHidden");
    hidden.GetSceneObject().SetActive(false);

    // Skipping an inactive object also skips what lies below it, so hidden and underHidden both
    // keep layer 0.
    ExtensionsSceneObject::SetLayerRecursively(root, 4);
    EXPECT_EQ(root.GetLayer(), 4);
    EXPECT_EQ(shown.GetSceneObject().GetLayer(), 4);
    EXPECT_EQ(hidden.GetSceneObject().GetLayer(), 0) << "the scene-object walk passes over inactive objects";
    EXPECT_EQ(underHidden.GetSceneObject().GetLayer(), 0);

    ExtensionsTransform::SetLayersRecursively(root.GetTransform(), 6);
    EXPECT_EQ(hidden.GetSceneObject().GetLayer(), 6) << "the transform walk includes them";
    EXPECT_EQ(underHidden.GetSceneObject().GetLayer(), 6);

    // The name has to be registered before the walk that takes a string can turn it into layer 9.
    Layers::SetName(9, "Props");
    ExtensionsTransform::SetLayersRecursively(root.GetTransform(), "Props");
    EXPECT_EQ(underHidden.GetSceneObject().GetLayer(), 9);
    // The failed lookup is reported through an error log that contains the name, and the layer 9
    // from the previous call stays.
    ExtensionsTransform::SetLayersRecursively(root.GetTransform(), "Missing");
    EXPECT_EQ(root.GetLayer(), 9) << "an unknown name changes nothing";
    EXPECT_TRUE(_log.Contains(LogLevel::Error, "Missing"));
}

TEST_F(ExtensionsTransformTest, UiPositionIsTheOriginOnTheScreen) {
    SceneObject& cameraObject = GetWorld().CreateObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    Transform& target = GetWorld().CreateObject("Target").GetTransform();
    target.SetPosition({0, 0, 10});
    // The target lies straight ahead of the camera, so it lands in the middle of the screen; (640,
    // 360) is the centre of 1280 by 720. The third component is the distance of 10 in front of the
    // camera.
    ExpectNear(ExtensionsTransform::GetUIPosition(target, camera), {640, 360, 10}, "centre");
}

} // namespace
