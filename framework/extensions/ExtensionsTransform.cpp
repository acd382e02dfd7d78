/*
 * Edits single axes of a transform's position, scale and rotation, and runs operations over its
 * children. The axis setters mostly go through small helpers that read the whole vector, let a
 * lambda change it and write it back once. Rotation setters do the same by way of Euler angles.
 * Operations that destroy or switch children work on a snapshot of handles, since callbacks may
 * change the hierarchy meanwhile. The layer functions instead recurse over the live child lists,
 * parent first.
 */
#include "framework/extensions/ExtensionsTransform.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Layers.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/text/InvariantText.h"

namespace VxFramework {
namespace {

using Engine::Transform;
using Engine::Vector3;

// Reads the world position, lets edit change the copy in place and stores it with one SetPosition,
// so a two-axis change never passes through a half-edited position. The edit must take its
// argument by reference, or its change is lost.
template <class Edit>
void EditPosition(Transform& transform, Edit edit) {
    Vector3 position = transform.GetPosition();
    edit(position);
    transform.SetPosition(position);
}

// The counterpart for the position relative to the parent. Keep the getter and setter in the same
// space: mixing them would move a parented object on the axes that were not edited.
template <class Edit>
void EditLocalPosition(Transform& transform, Edit edit) {
    Vector3 position = transform.GetLocalPosition();
    edit(position);
    transform.SetLocalPosition(position);
}

// Works on the local scale, so the scale of the parents still comes on top of what is written
// here.
template <class Edit>
void EditScale(Transform& transform, Edit edit) {
    Vector3 scale = transform.GetLocalScale();
    edit(scale);
    transform.SetLocalScale(scale);
}

// Replaces one world Euler angle; axis is 0 for x, 1 for y and 2 for z. The other two angles are
// those ToEuler derives from the quaternion. One rotation can be written as several angle triples,
// so they may differ from the numbers last set even though they describe the same rotation.
void SetEulerComponent(Transform& transform, int axis, float degrees) {
    Vector3 euler = Engine::Quat::ToEuler(transform.GetRotation());
    euler[axis] = degrees;
    transform.SetRotation(Engine::Quat::Euler(euler));
}

// The same replacement on the rotation relative to the parent, leaving the parent's own rotation
// out of the angles.
void SetLocalEulerComponent(Transform& transform, int axis, float degrees) {
    Vector3 euler = Engine::Quat::ToEuler(transform.GetLocalRotation());
    euler[axis] = degrees;
    transform.SetLocalRotation(Engine::Quat::Euler(euler));
}

// The new turn is the right-hand factor, so the axis is taken in the object's already rotated
// frame. Swapping the factors would turn it about the parent's axes instead.
void RotateAroundOwnAxis(Transform& transform, const Vector3& axis, float angle) {
    transform.SetLocalRotation(transform.GetLocalRotation() * Engine::Quat::AngleAxis(angle, axis));
}

// The children as handles, last first, so that callbacks run by the walk cannot invalidate it.
std::vector<Engine::Handle<Engine::SceneObject>> ChildrenLastFirst(const Transform& transform) {
    std::vector<Engine::Handle<Engine::SceneObject>> children;
    const auto& list = transform.GetChildren();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // Handles are stored instead of pointers so that a child destroyed later in the walk tests
        // false and can be skipped.
        children.emplace_back(&(*it)->GetSceneObject());
    }
    return children;
}

} // namespace

// World setters keep the untouched axes: SetX with 5 on (1, 2, 3) gives (5, 2, 3). The lambdas
// capture by reference, which is fine because the helper runs them before it returns.
void ExtensionsTransform::SetX(Transform& transform, float x) {
    EditPosition(transform, [&](Vector3& p) { p.x = x; });
}
void ExtensionsTransform::SetY(Transform& transform, float y) {
    EditPosition(transform, [&](Vector3& p) { p.y = y; });
}
void ExtensionsTransform::SetZ(Transform& transform, float z) {
    EditPosition(transform, [&](Vector3& p) { p.z = z; });
}
void ExtensionsTransform::SetXY(Transform& transform, float x, float y) {
    EditPosition(transform, [&](Vector3& p) {
        p.x = x;
        p.y = y;
    });
}
void ExtensionsTransform::SetXZ(Transform& transform, float x, float z) {
    EditPosition(transform, [&](Vector3& p) {
        p.x = x;
        p.z = z;
    });
}
void ExtensionsTransform::SetYZ(Transform& transform, float y, float z) {
    EditPosition(transform, [&](Vector3& p) {
        p.y = y;
        p.z = z;
    });
}
// All three axes are given, so the old position need not be read.
void ExtensionsTransform::SetXYZ(Transform& transform, float x, float y, float z) {
    transform.SetPosition(Vector3(x, y, z));
}

// Local setters write relative to the parent: with an unrotated, unscaled parent at x 10,
// SetLocalX with 3 puts the object at world x 13, while SetX with 3 puts it at 3.
void ExtensionsTransform::SetLocalX(Transform& transform, float x) {
    EditLocalPosition(transform, [&](Vector3& p) { p.x = x; });
}
void ExtensionsTransform::SetLocalY(Transform& transform, float y) {
    EditLocalPosition(transform, [&](Vector3& p) { p.y = y; });
}
void ExtensionsTransform::SetLocalZ(Transform& transform, float z) {
    EditLocalPosition(transform, [&](Vector3& p) { p.z = z; });
}
void ExtensionsTransform::SetLocalXY(Transform& transform, float x, float y) {
    EditLocalPosition(transform, [&](Vector3& p) {
        p.x = x;
        p.y = y;
    });
}
void ExtensionsTransform::SetLocalXZ(Transform& transform, float x, float z) {
    EditLocalPosition(transform, [&](Vector3& p) {
        p.x = x;
        p.z = z;
    });
}
void ExtensionsTransform::SetLocalYZ(Transform& transform, float y, float z) {
    EditLocalPosition(transform, [&](Vector3& p) {
        p.y = y;
        p.z = z;
    });
}
void ExtensionsTransform::SetLocalXYZ(Transform& transform, float x, float y, float z) {
    transform.SetLocalPosition(Vector3(x, y, z));
}

// Translations add to the current value along the world axes, whatever the object's rotation:
// TranslateX with 2 on (1, 2, 3) gives (3, 2, 3). Repeated calls add up, unlike the setters.
void ExtensionsTransform::TranslateX(Transform& transform, float x) {
    EditPosition(transform, [&](Vector3& p) { p.x += x; });
}
void ExtensionsTransform::TranslateY(Transform& transform, float y) {
    EditPosition(transform, [&](Vector3& p) { p.y += y; });
}
void ExtensionsTransform::TranslateZ(Transform& transform, float z) {
    EditPosition(transform, [&](Vector3& p) { p.z += z; });
}
void ExtensionsTransform::TranslateXY(Transform& transform, float x, float y) {
    EditPosition(transform, [&](Vector3& p) {
        p.x += x;
        p.y += y;
    });
}
void ExtensionsTransform::TranslateXZ(Transform& transform, float x, float z) {
    EditPosition(transform, [&](Vector3& p) {
        p.x += x;
        p.z += z;
    });
}
void ExtensionsTransform::TranslateYZ(Transform& transform, float y, float z) {
    EditPosition(transform, [&](Vector3& p) {
        p.y += y;
        p.z += z;
    });
}
void ExtensionsTransform::TranslateXYZ(Transform& transform, float x, float y, float z) {
    EditPosition(transform, [&](Vector3& p) { p += Vector3(x, y, z); });
}

// Local translations run along the parent's axes, not the object's own, because the offset is
// added to the local position. A rotated or scaled parent therefore changes the resulting world
// movement.
void ExtensionsTransform::TranslateLocalX(Transform& transform, float x) {
    EditLocalPosition(transform, [&](Vector3& p) { p.x += x; });
}
void ExtensionsTransform::TranslateLocalY(Transform& transform, float y) {
    EditLocalPosition(transform, [&](Vector3& p) { p.y += y; });
}
void ExtensionsTransform::TranslateLocalZ(Transform& transform, float z) {
    EditLocalPosition(transform, [&](Vector3& p) { p.z += z; });
}
void ExtensionsTransform::TranslateLocalXY(Transform& transform, float x, float y) {
    EditLocalPosition(transform, [&](Vector3& p) {
        p.x += x;
        p.y += y;
    });
}
void ExtensionsTransform::TranslateLocalXZ(Transform& transform, float x, float z) {
    EditLocalPosition(transform, [&](Vector3& p) {
        p.x += x;
        p.z += z;
    });
}
void ExtensionsTransform::TranslateLocalYZ(Transform& transform, float y, float z) {
    EditLocalPosition(transform, [&](Vector3& p) {
        p.y += y;
        p.z += z;
    });
}
void ExtensionsTransform::TranslateLocalXYZ(Transform& transform, float x, float y, float z) {
    EditLocalPosition(transform, [&](Vector3& p) { p += Vector3(x, y, z); });
}

// Moves to the world origin, whatever the parent; ResetLocalPosition moves to the parent's origin
// instead.
void ExtensionsTransform::ResetPosition(Transform& transform) {
    transform.SetPosition(Engine::Vec::Zero);
}
void ExtensionsTransform::ResetLocalPosition(Transform& transform) {
    transform.SetLocalPosition(Engine::Vec::Zero);
}

// Overwrites one factor of the local scale and keeps the others: SetScaleX with 2 on (1, 3, 1)
// gives (2, 3, 1).
void ExtensionsTransform::SetScaleX(Transform& transform, float x) {
    EditScale(transform, [&](Vector3& s) { s.x = x; });
}
void ExtensionsTransform::SetScaleY(Transform& transform, float y) {
    EditScale(transform, [&](Vector3& s) { s.y = y; });
}
void ExtensionsTransform::SetScaleZ(Transform& transform, float z) {
    EditScale(transform, [&](Vector3& s) { s.z = z; });
}
void ExtensionsTransform::SetScaleXY(Transform& transform, float x, float y) {
    EditScale(transform, [&](Vector3& s) {
        s.x = x;
        s.y = y;
    });
}
void ExtensionsTransform::SetScaleXZ(Transform& transform, float x, float z) {
    EditScale(transform, [&](Vector3& s) {
        s.x = x;
        s.z = z;
    });
}
void ExtensionsTransform::SetScaleYZ(Transform& transform, float y, float z) {
    EditScale(transform, [&](Vector3& s) {
        s.y = y;
        s.z = z;
    });
}
// Uses one value for x and y and leaves z alone, unlike SetScale with a single value, which writes
// all three axes.
void ExtensionsTransform::SetScaleXY(Transform& transform, float xy) {
    SetScaleXY(transform, xy, xy);
}
void ExtensionsTransform::SetScale(Transform& transform, float x, float y, float z) {
    transform.SetLocalScale(Vector3(x, y, z));
}
void ExtensionsTransform::SetScale(Transform& transform, float scale) {
    transform.SetLocalScale(Vector3(scale));
}

// Multiplies the current factor, so the effect builds up over calls: ScaleByX with 2 on an x scale
// of 3 gives 6, and again gives 12. A factor of 0 cannot be undone by a later multiplication.
void ExtensionsTransform::ScaleByX(Transform& transform, float x) {
    EditScale(transform, [&](Vector3& s) { s.x *= x; });
}
void ExtensionsTransform::ScaleByY(Transform& transform, float y) {
    EditScale(transform, [&](Vector3& s) { s.y *= y; });
}
void ExtensionsTransform::ScaleByZ(Transform& transform, float z) {
    EditScale(transform, [&](Vector3& s) { s.z *= z; });
}
void ExtensionsTransform::ScaleByXY(Transform& transform, float x, float y) {
    EditScale(transform, [&](Vector3& s) {
        s.x *= x;
        s.y *= y;
    });
}
void ExtensionsTransform::ScaleByXZ(Transform& transform, float x, float z) {
    EditScale(transform, [&](Vector3& s) {
        s.x *= x;
        s.z *= z;
    });
}
void ExtensionsTransform::ScaleByYZ(Transform& transform, float y, float z) {
    EditScale(transform, [&](Vector3& s) {
        s.y *= y;
        s.z *= z;
    });
}
// Passes the ratio on for both axes; z keeps its value.
void ExtensionsTransform::ScaleByXY(Transform& transform, float ratio) {
    ScaleByXY(transform, ratio, ratio);
}
void ExtensionsTransform::ScaleByXZ(Transform& transform, float ratio) {
    ScaleByXZ(transform, ratio, ratio);
}
void ExtensionsTransform::ScaleByYZ(Transform& transform, float ratio) {
    ScaleByYZ(transform, ratio, ratio);
}
void ExtensionsTransform::ScaleByXYZ(Transform& transform, float x, float y, float z) {
    SetScale(transform, x, y, z);
}
void ExtensionsTransform::ScaleByXYZ(Transform& transform, float ratio) {
    SetScale(transform, ratio);
}

// Adds a turn to the current local rotation, so repeated calls accumulate, whereas SetRotationX
// and its siblings replace an angle.
void ExtensionsTransform::RotateAroundX(Transform& transform, float angle) {
    RotateAroundOwnAxis(transform, Engine::Vec::Right, angle);
}
void ExtensionsTransform::RotateAroundY(Transform& transform, float angle) {
    RotateAroundOwnAxis(transform, Engine::Vec::Up, angle);
}
void ExtensionsTransform::RotateAroundZ(Transform& transform, float angle) {
    RotateAroundOwnAxis(transform, Engine::Vec::Forward, angle);
}

// Goes through the world Euler angles, so the local rotation that results depends on the parent's
// rotation.
void ExtensionsTransform::SetRotationX(Transform& transform, float x) {
    SetEulerComponent(transform, 0, x);
}
void ExtensionsTransform::SetRotationY(Transform& transform, float y) {
    SetEulerComponent(transform, 1, y);
}
void ExtensionsTransform::SetRotationZ(Transform& transform, float z) {
    SetEulerComponent(transform, 2, z);
}
// Changes the angle relative to the parent; without a rotated parent this matches SetRotationX.
void ExtensionsTransform::SetLocalRotationX(Transform& transform, float x) {
    SetLocalEulerComponent(transform, 0, x);
}
void ExtensionsTransform::SetLocalRotationY(Transform& transform, float y) {
    SetLocalEulerComponent(transform, 1, y);
}
void ExtensionsTransform::SetLocalRotationZ(Transform& transform, float z) {
    SetLocalEulerComponent(transform, 2, z);
}
// Makes the world rotation identity even under a rotated parent; ResetLocalRotation aligns the
// object with its parent instead.
void ExtensionsTransform::ResetRotation(Transform& transform) {
    transform.SetRotation(Engine::Quat::Identity());
}
void ExtensionsTransform::ResetLocalRotation(Transform& transform) {
    transform.SetLocalRotation(Engine::Quat::Identity());
}

// Returns a list of the caller's own, so reordering or removing children does not disturb a loop
// over it. The pointers own nothing and must not be used after a child is destroyed.
std::vector<Transform*> ExtensionsTransform::GetChildren(const Transform& transform) {
    return transform.GetChildren();
}

void ExtensionsTransform::SortAlphabetically(Transform& transform) {
    Sort(transform, [](Transform& child) {
        const std::string& name = child.GetSceneObject().GetName();
        // The lower-case name is compared first and the exact name breaks ties, so "apple" comes
        // before "Banana" and names differing only in case still have a fixed order. The pair
        // holds copies of both strings, so the key does not depend on the child's name staying in
        // place.
        return std::pair(Engine::ToLowerInvariant(name), name);
    });
}

// Marks the direct children for destruction at the end of the frame, last child first; they can
// still be found under the transform until then.
void ExtensionsTransform::DestroyChildren(Transform& transform) {
    Engine::World& world = transform.GetWorld();
    for (const auto& child : ChildrenLastFirst(transform)) {
        if (child) {
            world.Destroy(*child);
        }
    }
}

void ExtensionsTransform::DestroyChildrenImmediate(Transform& transform) {
    // Fetched before the walk, so the transform is not needed again once callbacks have started to
    // run.
    Engine::World& world = transform.GetWorld();
    for (const auto& child : ChildrenLastFirst(transform)) {
        // A callback of a child destroyed earlier may have destroyed this one too; its handle is
        // then empty. Children added during the walk are not in the snapshot and stay.
        if (child) {
            world.DestroyImmediate(*child);
        }
    }
}

// Sets the flag of the direct children only, last first; deeper descendants keep their own. The
// snapshot matters because activation callbacks may add, move or destroy siblings.
void ExtensionsTransform::SetActiveChildren(Transform& transform, bool isActive) {
    for (const auto& child : ChildrenLastFirst(transform)) {
        if (child) {
            child->SetActive(isActive);
        }
    }
}

// Visits the transform first and then each subtree in child order: A with children B and D, where
// B holds C, gives A, B, C, D. Inactive objects are visited as well. The recursion goes as deep as
// the hierarchy.
void ExtensionsTransform::RecursiveAction(Transform& transform,
                                          const std::function<void(Transform&)>& action) {
    action(transform);
    // The count is read again at each step, so children appended by the action are visited too.
    // The action must not remove or reorder siblings already reached, as the index would then skip
    // or repeat one.
    for (std::size_t i = 0; i < transform.GetChildCount(); ++i) {
        RecursiveAction(*transform.GetChild(i), action);
    }
}

void ExtensionsTransform::SetLayersRecursively(Transform& transform, int layerIndex) {
    RecursiveAction(transform, [layerIndex](Transform& each) { each.GetSceneObject().SetLayer(layerIndex); });
}

// Looks the name up once and hands the index to the other overload, so either the whole hierarchy
// changes or, for an unknown name, nothing does.
void ExtensionsTransform::SetLayersRecursively(Transform& transform, std::string_view layerName) {
    const int layer = Engine::Layers::NameToLayer(layerName);
    // A negative index means the name is unknown; the check comes before the walk so that it never
    // reaches SetLayer.
    if (layer < 0) {
        Engine::Log::Error("SetLayersRecursively: no layer is named '" + std::string(layerName) + "'; '" +
                           transform.GetSceneObject().GetName() + "' keeps its layers");
        return;
    }
    SetLayersRecursively(transform, layer);
}

// Projects the world position through the given camera, so the result holds only until the camera
// or the object moves.
Engine::Vector3 ExtensionsTransform::GetUIPosition(const Transform& transform, const Engine::Camera& camera) {
    return camera.WorldToScreenPoint(transform.GetPosition());
}

} // namespace VxFramework
