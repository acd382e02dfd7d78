#pragma once
// Helpers on scene objects: copies of a template (a live object or a template asset) in the usual
// placements, removing a component, and the child and layer walks. Copies are made by
// Engine::Instantiate: one creation batch, every component constructed and filled before the
// creation callbacks, which run before Create returns. A destroyed template or parent throws
// Engine::DeadHandleError. Main thread only.
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace Engine {
class TemplateAsset;
}

namespace VxFramework {

class ExtensionsSceneObject {
public:
    // A copy at the root of the active scene with the template's placement.
    static Engine::SceneObject& Create(Engine::SceneObject& original);
    static Engine::SceneObject& Create(const Engine::TemplateAsset& original);
    // A copy under parent; the template's local placement applies relative to the parent.
    static Engine::SceneObject& Create(Engine::SceneObject& original, Engine::Transform& parent);
    static Engine::SceneObject& Create(const Engine::TemplateAsset& original, Engine::Transform& parent);
    // A copy under parent: true keeps the template's world placement, false its local one.
    static Engine::SceneObject& Create(Engine::SceneObject& original, Engine::Transform& parent,
                                       bool worldPositionStays);
    static Engine::SceneObject& Create(const Engine::TemplateAsset& original, Engine::Transform& parent,
                                       bool worldPositionStays);
    // A copy at the root of the active scene at the world position, with the rotation when given,
    // else identity; the template's scale.
    static Engine::SceneObject& Create(Engine::SceneObject& original, const Engine::Vector3& position,
                                       std::optional<Engine::Quaternion> rotation = std::nullopt);
    static Engine::SceneObject& Create(const Engine::TemplateAsset& original, const Engine::Vector3& position,
                                       std::optional<Engine::Quaternion> rotation = std::nullopt);
    // A copy under parent at the world position and rotation; the template's local scale.
    static Engine::SceneObject& Create(Engine::SceneObject& original, const Engine::Vector3& position,
                                       const Engine::Quaternion& rotation, Engine::Transform& parent);
    static Engine::SceneObject& Create(const Engine::TemplateAsset& original, const Engine::Vector3& position,
                                       const Engine::Quaternion& rotation, Engine::Transform& parent);

    // Destroys the object's first component of type T at the end of the frame; nothing without one.
    template <class T>
    static void RemoveComponent(Engine::SceneObject& object) {
        if (T* component = object.GetComponent<T>()) {
            object.GetWorld().Destroy(*component);
        }
    }

    // ExtensionsTransform::DestroyChildren on the object's transform.
    static void DestroyChildren(Engine::SceneObject& object);
    // ExtensionsTransform::DestroyChildrenImmediate on the object's transform.
    static void DestroyChildrenImmediate(Engine::SceneObject& object);
    // ExtensionsTransform::SetActiveChildren on the object's transform.
    static void SetActiveChildren(Engine::SceneObject& object, bool isActive);
    // Sets the layer of the object, then of every descendant the default component search finds:
    // inactive objects and everything under them are passed over (unlike
    // ExtensionsTransform::SetLayersRecursively, which includes them).
    static void SetLayerRecursively(Engine::SceneObject& object, int layer);
};

} // namespace VxFramework
