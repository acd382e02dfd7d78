/*
 * Checks how scene objects are copied from a template and how their components are removed. The
 * fixture builds a template and a separate parent, both moved, turned and scaled, so that keeping
 * local values and keeping world values give different results. One table runs the overloads of
 * Create through the same assertions, while a probe component on the template reports from inside
 * the creation callback where the copy stood. Further tests cover copied camera settings, a
 * destroyed template and deferred component removal, which needs a Step of the world to take
 * effect.
 */
#include "framework/extensions/ExtensionsSceneObject.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "tests/support/WorldFixture.h"

using namespace Engine;
using namespace VxFramework;

namespace {

// Notes where its object stood when its creation callback ran.
class PlacementProbe final : public Component {
    ENGINE_OBJECT_TYPE(PlacementProbe, "Tests.PlacementProbe", Component)
public:
    bool Created = false;
    // Holds the world position seen inside the callback, so a copy that is placed only afterwards
    // leaves a value here that differs from its final position.
    Vector3 PositionAtCreation{0.0f};

protected:
    void OnCreated() override {
        Created = true;
        PositionAtCreation = GetTransform().GetPosition();
    }
};

// Compares component by component within 1e-4, since positions that pass through a rotated and
// scaled parent pick up rounding errors. The label names the failing table row.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << label;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << label;
}

class ExtensionsSceneObjectTest : public WorldFixture {
protected:
    ExtensionsSceneObjectTest() {
        // The world owns both objects; the fixture keeps plain pointers that are usable until the
        // object is destroyed.
        _template = &GetWorld().CreateObject("Template");
        Transform& placement = _template->GetTransform();
        placement.SetPosition({1, 2, 3});
        placement.SetRotation(Quat::Euler(0, 90, 0));
        placement.SetLocalScale(Vector3(2.0f));
        _template->AddComponent<PlacementProbe>();
        // With this parent, local values of (1, 2, 3), yaw 90 and scale 2 become a world position
        // of (8.5, 1, 0.5), no rotation and scale 1. A mix-up of the two spaces therefore shows in
        // each checked property.
        _parent = &GetWorld().CreateObject("Holder").GetTransform();
        _parent->SetPosition({10, 0, 0});
        _parent->SetRotation(Quat::Euler(0, -90, 0));
        _parent->SetLocalScale(Vector3(0.5f));
    }

    SceneObject* _template = nullptr;
    Transform* _parent = nullptr;
};

TEST_F(ExtensionsSceneObjectTest, CreatePlacesTheCopyAsEachFormSays) {
    using E = ExtensionsSceneObject;
    const Quaternion yaw90 = Quat::Euler(0, 90, 0);
    const Quaternion roll30 = Quat::Euler(0, 0, 30);
    struct Case {
        const char* Name;
        // Deferred in a callable so that each copy is made inside the loop, after the previous one
        // has been destroyed. The explicit reference return type on the lambdas keeps them from
        // returning the object by value.
        std::function<SceneObject&()> Create;
        bool UnderParent;
        bool Local; // the expectations below are local values, else world values
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale;
    };
    // Without a flag, a parented copy keeps the template's local values, just as with false; true
    // keeps the world values instead. The position-only form also drops the template's rotation
    // for identity but keeps its scale. An explicit position and rotation are world values even
    // under a parent, while the local scale of 2 stays and the parent's 0.5 brings the world scale
    // to 1.
    const Case cases[] = {
        {"root",
         [&]() -> SceneObject& { return E::Create(*_template); },
         false,
         false,
         {1, 2, 3},
         yaw90,
         Vector3(2)},
        {"under parent",
         [&]() -> SceneObject& { return E::Create(*_template, *_parent); },
         true,
         true,
         {1, 2, 3},
         yaw90,
         Vector3(2)},
        {"under parent, local",
         [&]() -> SceneObject& { return E::Create(*_template, *_parent, false); },
         true,
         true,
         {1, 2, 3},
         yaw90,
         Vector3(2)},
        {"under parent, world stays",
         [&]() -> SceneObject& { return E::Create(*_template, *_parent, true); },
         true,
         false,
         {1, 2, 3},
         yaw90,
         Vector3(2)},
        {"at a position",
         [&]() -> SceneObject& { return E::Create(*_template, Vector3(5, 6, 7)); },
         false,
         false,
         {5, 6, 7},
         Quat::Identity(),
         Vector3(2)},
        {"at a position and rotation",
         [&]() -> SceneObject& { return E::Create(*_template, Vector3(5, 6, 7), roll30); },
         false,
         false,
         {5, 6, 7},
         roll30,
         Vector3(2)},
        {"at a position and rotation under parent",
         [&]() -> SceneObject& { return E::Create(*_template, Vector3(5, 6, 7), roll30, *_parent); },
         true,
         false,
         {5, 6, 7},
         roll30,
         Vector3(1)},
    };
    for (const Case& c : cases) {
        SceneObject& copy = c.Create();
        const Transform& transform = copy.GetTransform();
        EXPECT_NE(&copy, _template) << c.Name;
        EXPECT_EQ(transform.GetParent(), c.UnderParent ? _parent : nullptr) << c.Name;
        ExpectNear(c.Local ? transform.GetLocalPosition() : transform.GetPosition(), c.Position, c.Name);
        const Quaternion rotation = c.Local ? transform.GetLocalRotation() : transform.GetRotation();
        // Rotations are compared by the angle between them, because a quaternion and its negation
        // describe the same rotation and a component-wise check could reject a correct result.
        EXPECT_NEAR(Quat::Angle(rotation, c.Rotation), 0.0f, 0.05f) << c.Name;
        ExpectNear(c.Local ? transform.GetLocalScale() : transform.GetLossyScale(), c.Scale, c.Name);
        const PlacementProbe* probe = copy.GetComponent<PlacementProbe>();
        // This has to be an ASSERT, since the probe is dereferenced on the next lines.
        ASSERT_NE(probe, nullptr) << c.Name;
        EXPECT_TRUE(probe->Created) << c.Name << ": creation callbacks run before Create returns";
        // The copy must already be at its final place, parent included, when its callbacks run, so
        // components can rely on their position in OnCreated.
        ExpectNear(probe->PositionAtCreation, transform.GetPosition(),
                   std::string(c.Name) + " placed before");
        GetWorld().DestroyImmediate(copy);
    }
}

TEST_F(ExtensionsSceneObjectTest, CopiedCameraKeepsItsDesignerFields) {
    Camera& camera = _template->AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetFieldOfView(35);
    camera.SetOrthographicSize(7.5f);
    camera.SetNearClipPlane(0.05f);
    camera.SetFarClipPlane(250);
    camera.SetViewportRect({0.1f, 0.2f, 0.3f, 0.4f});
    camera.SetDepth(3);
    // Sets bits 1, 3 and 31; the top bit shows that the mask survives as a full unsigned 32-bit
    // value.
    camera.SetCullingMask(0x8000000Au);
    camera.SetBackgroundColor({0.25f, 0.5f, 0.75f, 1});
    const Camera* copy = ExtensionsSceneObject::Create(*_template).GetComponent<Camera>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsOrthographic());
    EXPECT_FLOAT_EQ(copy->GetFieldOfView(), 35);
    EXPECT_FLOAT_EQ(copy->GetOrthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(copy->GetNearClipPlane(), 0.05f);
    EXPECT_FLOAT_EQ(copy->GetFarClipPlane(), 250);
    EXPECT_EQ(copy->GetViewportRect(), (Rect{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FLOAT_EQ(copy->GetDepth(), 3);
    EXPECT_EQ(copy->GetCullingMask(), 0x8000000Au);
    EXPECT_EQ(copy->GetBackgroundColor(), (Color{0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(ExtensionsSceneObjectTest, CreateFromADestroyedTemplateThrows) {
    GetWorld().DestroyImmediate(*_template);
    // Create reports a destroyed template by throwing rather than by returning a copy.
    EXPECT_THROW(ExtensionsSceneObject::Create(*_template), DeadHandleError);
}

TEST_F(ExtensionsSceneObjectTest, RemoveComponentDestroysAtTheFrameEndAndToleratesAbsence) {
    // The handle tests false once its component is destroyed, which lets the test watch the
    // removal from outside.
    Handle<PlacementProbe> probe(_template->GetComponent<PlacementProbe>());
    ExtensionsSceneObject::RemoveComponent<PlacementProbe>(*_template);
    EXPECT_TRUE(probe) << "deferred";
    Step();
    EXPECT_FALSE(probe);
    // The probe is already gone here and a Camera was never added; both calls must leave the
    // object untouched through the next frame.
    ExtensionsSceneObject::RemoveComponent<PlacementProbe>(*_template);
    ExtensionsSceneObject::RemoveComponent<Camera>(*_template);
    Step();
    EXPECT_TRUE(_template->IsAlive());
}

} // namespace
