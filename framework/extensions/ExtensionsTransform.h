#pragma once
// Helpers on transforms: edit single components of the position (world or local), scale and
// euler angles, rotate about the own axes, and walk, sort, destroy or switch the children.
// "Position" is the world position, "local" the position relative to the parent, "scale" the local
// scale; angles are degrees in the engine's euler convention (engine/math/Quat.h). Main thread only.
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace Engine {
class Camera;
}

namespace VxFramework {

class ExtensionsTransform {
public:
    // Replace the named components of the world position; the others are kept.
    static void SetX(Engine::Transform& transform, float x);
    static void SetY(Engine::Transform& transform, float y);
    static void SetZ(Engine::Transform& transform, float z);
    static void SetXY(Engine::Transform& transform, float x, float y);
    static void SetXZ(Engine::Transform& transform, float x, float z);
    static void SetYZ(Engine::Transform& transform, float y, float z);
    static void SetXYZ(Engine::Transform& transform, float x, float y, float z);

    // Replace the named components of the local position; the others are kept.
    static void SetLocalX(Engine::Transform& transform, float x);
    static void SetLocalY(Engine::Transform& transform, float y);
    static void SetLocalZ(Engine::Transform& transform, float z);
    static void SetLocalXY(Engine::Transform& transform, float x, float y);
    static void SetLocalXZ(Engine::Transform& transform, float x, float z);
    static void SetLocalYZ(Engine::Transform& transform, float y, float z);
    static void SetLocalXYZ(Engine::Transform& transform, float x, float y, float z);

    // Add the amounts to the named components of the world position.
    static void TranslateX(Engine::Transform& transform, float x);
    static void TranslateY(Engine::Transform& transform, float y);
    static void TranslateZ(Engine::Transform& transform, float z);
    static void TranslateXY(Engine::Transform& transform, float x, float y);
    static void TranslateXZ(Engine::Transform& transform, float x, float z);
    static void TranslateYZ(Engine::Transform& transform, float y, float z);
    static void TranslateXYZ(Engine::Transform& transform, float x, float y, float z);

    // Add the amounts to the named components of the local position.
    static void TranslateLocalX(Engine::Transform& transform, float x);
    static void TranslateLocalY(Engine::Transform& transform, float y);
    static void TranslateLocalZ(Engine::Transform& transform, float z);
    static void TranslateLocalXY(Engine::Transform& transform, float x, float y);
    static void TranslateLocalXZ(Engine::Transform& transform, float x, float z);
    static void TranslateLocalYZ(Engine::Transform& transform, float y, float z);
    static void TranslateLocalXYZ(Engine::Transform& transform, float x, float y, float z);

    // World position to (0, 0, 0).
    static void ResetPosition(Engine::Transform& transform);
    // Local position to (0, 0, 0).
    static void ResetLocalPosition(Engine::Transform& transform);

    // Replace the named components of the scale; the others are kept.
    static void SetScaleX(Engine::Transform& transform, float x);
    static void SetScaleY(Engine::Transform& transform, float y);
    static void SetScaleZ(Engine::Transform& transform, float z);
    static void SetScaleXY(Engine::Transform& transform, float x, float y);
    static void SetScaleXZ(Engine::Transform& transform, float x, float z);
    static void SetScaleYZ(Engine::Transform& transform, float y, float z);
    // Scale x and y both to xy; z is kept.
    static void SetScaleXY(Engine::Transform& transform, float xy);
    // Scale to (x, y, z).
    static void SetScale(Engine::Transform& transform, float x, float y, float z);
    // Scale to (scale, scale, scale).
    static void SetScale(Engine::Transform& transform, float scale);

    // Multiply the named components of the scale by the factors; the others are kept.
    static void ScaleByX(Engine::Transform& transform, float x);
    static void ScaleByY(Engine::Transform& transform, float y);
    static void ScaleByZ(Engine::Transform& transform, float z);
    static void ScaleByXY(Engine::Transform& transform, float x, float y);
    static void ScaleByXZ(Engine::Transform& transform, float x, float z);
    static void ScaleByYZ(Engine::Transform& transform, float y, float z);
    // Multiply both named components of the scale by ratio.
    static void ScaleByXY(Engine::Transform& transform, float ratio);
    static void ScaleByXZ(Engine::Transform& transform, float ratio);
    static void ScaleByYZ(Engine::Transform& transform, float ratio);
    // Unlike the other ScaleBy members this SETS the scale to (x, y, z), as it always has.
    static void ScaleByXYZ(Engine::Transform& transform, float x, float y, float z);
    // Unlike the other ScaleBy members this SETS the scale to (ratio, ratio, ratio).
    static void ScaleByXYZ(Engine::Transform& transform, float ratio);

    // Rotate by the angle about the transform's own x, y or z axis.
    static void RotateAroundX(Engine::Transform& transform, float angle);
    static void RotateAroundY(Engine::Transform& transform, float angle);
    static void RotateAroundZ(Engine::Transform& transform, float angle);

    // Replace one component of the world euler angles; the other two are kept.
    static void SetRotationX(Engine::Transform& transform, float x);
    static void SetRotationY(Engine::Transform& transform, float y);
    static void SetRotationZ(Engine::Transform& transform, float z);
    // Replace one component of the local euler angles; the other two are kept.
    static void SetLocalRotationX(Engine::Transform& transform, float x);
    static void SetLocalRotationY(Engine::Transform& transform, float y);
    static void SetLocalRotationZ(Engine::Transform& transform, float z);
    // World rotation to identity.
    static void ResetRotation(Engine::Transform& transform);
    // Local rotation to identity.
    static void ResetLocalRotation(Engine::Transform& transform);

    // A new list of the direct children, in sibling order.
    static std::vector<Engine::Transform*> GetChildren(const Engine::Transform& transform);
    // Orders the direct children by key(child) (stable; keys compared with <, each computed once),
    // then gives the i-th child sibling index i.
    template <class KeyFunction>
    static void Sort(Engine::Transform& transform, KeyFunction key) {
        using Key = std::decay_t<decltype(key(std::declval<Engine::Transform&>()))>;
        std::vector<std::pair<Key, Engine::Transform*>> keyed;
        for (Engine::Transform* child : transform.GetChildren()) {
            keyed.emplace_back(key(*child), child);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            keyed[i].second->SetSiblingIndex(static_cast<int>(i));
        }
    }
    // Sort by the child's name: case-insensitive (invariant lower case) first, then by code units,
    // so "apple" < "Banana" < "banana".
    static void SortAlphabetically(Engine::Transform& transform);

    // Destroys every direct child's object at the end of the frame, from the last child to the first.
    static void DestroyChildren(Engine::Transform& transform);
    // Destroys every direct child's object now, from the last child to the first.
    static void DestroyChildrenImmediate(Engine::Transform& transform);
    // Sets every direct child's object active or inactive, from the last child to the first.
    static void SetActiveChildren(Engine::Transform& transform, bool isActive);

    // Calls action on the transform, then on its descendants in pre-order (sibling order), reading
    // the child count again at each step.
    static void RecursiveAction(Engine::Transform& transform,
                                const std::function<void(Engine::Transform&)>& action);
    // The same walk, calling action with each object's first component of type T (null without one).
    template <class T, class Action>
    static void RecursiveAction(Engine::Transform& transform, Action&& action) {
        RecursiveAction(transform, [&action](Engine::Transform& each) {
            action(each.GetSceneObject().template GetComponent<T>());
        });
    }

    // Sets the layer of the transform's object, then of every descendant, inactive ones included.
    static void SetLayersRecursively(Engine::Transform& transform, int layerIndex);
    // The same with the layer named so (Engine::Layers); an unknown name is logged as an error and
    // changes nothing.
    static void SetLayersRecursively(Engine::Transform& transform, std::string_view layerName);

    // The screen point (pixels, z = distance along forward) of the transform's world origin as the
    // camera sees it.
    static Engine::Vector3 GetUIPosition(const Engine::Transform& transform, const Engine::Camera& camera);
};

} // namespace VxFramework
