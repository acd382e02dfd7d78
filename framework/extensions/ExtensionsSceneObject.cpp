/*
 * Copies templates through the engine's Instantiate and applies child and layer changes to a whole
 * object. The Create overloads differ only in what they hand on: a parent or null, a placement or
 * none, and whether the world placement is kept. The child operations fetch the object's transform
 * and leave the walk to ExtensionsTransform, while the layer walk is done here with a component
 * search.
 */
#include "framework/extensions/ExtensionsSceneObject.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TemplateAsset.h"
#include "framework/extensions/ExtensionsTransform.h"

namespace VxFramework {

using Engine::SceneObject;
using Engine::TemplateAsset;
using Engine::Transform;

SceneObject& ExtensionsSceneObject::Create(SceneObject& original) {
    return Engine::Instantiate(original);
}

SceneObject& ExtensionsSceneObject::Create(const TemplateAsset& original) {
    return Engine::Instantiate(original);
}

// Passing false makes the template's local values count under the new parent: a template at local
// (1, 0, 0) lands one unit along the parent's x axis, wherever the parent stands.
SceneObject& ExtensionsSceneObject::Create(SceneObject& original, Transform& parent) {
    return Engine::Instantiate(original, &parent, false);
}

SceneObject& ExtensionsSceneObject::Create(const TemplateAsset& original, Transform& parent) {
    return Engine::Instantiate(original, &parent, false);
}

SceneObject& ExtensionsSceneObject::Create(SceneObject& original, Transform& parent,
                                           bool worldPositionStays) {
    return Engine::Instantiate(original, &parent, worldPositionStays);
}

SceneObject& ExtensionsSceneObject::Create(const TemplateAsset& original, Transform& parent,
                                           bool worldPositionStays) {
    return Engine::Instantiate(original, &parent, worldPositionStays);
}

// The null parent puts the copy at the scene root. Leaving out the rotation gives identity, not
// the template's own rotation; pass that one explicitly to keep it.
SceneObject& ExtensionsSceneObject::Create(SceneObject& original, const Engine::Vector3& position,
                                           std::optional<Engine::Quaternion> rotation) {
    return Engine::Instantiate(original, position, rotation.value_or(Engine::Quat::Identity()), nullptr);
}

SceneObject& ExtensionsSceneObject::Create(const TemplateAsset& original, const Engine::Vector3& position,
                                           std::optional<Engine::Quaternion> rotation) {
    return Engine::Instantiate(original, position, rotation.value_or(Engine::Quat::Identity()), nullptr);
}

// Here the rotation is required, which keeps this overload distinct from the one that takes a
// position and an optional rotation.
SceneObject& ExtensionsSceneObject::Create(SceneObject& original, const Engine::Vector3& position,
                                           const Engine::Quaternion& rotation, Transform& parent) {
    return Engine::Instantiate(original, position, rotation, &parent);
}

SceneObject& ExtensionsSceneObject::Create(const TemplateAsset& original, const Engine::Vector3& position,
                                           const Engine::Quaternion& rotation, Transform& parent) {
    return Engine::Instantiate(original, position, rotation, &parent);
}

void ExtensionsSceneObject::DestroyChildren(SceneObject& object) {
    ExtensionsTransform::DestroyChildren(object.GetTransform());
}

void ExtensionsSceneObject::DestroyChildrenImmediate(SceneObject& object) {
    ExtensionsTransform::DestroyChildrenImmediate(object.GetTransform());
}

void ExtensionsSceneObject::SetActiveChildren(SceneObject& object, bool isActive) {
    ExtensionsTransform::SetActiveChildren(object.GetTransform(), isActive);
}

void ExtensionsSceneObject::SetLayerRecursively(SceneObject& object, int layer) {
    // Set directly, because the search below passes over an inactive object and would leave its
    // layer unchanged.
    object.SetLayer(layer);
    // Every object has a transform, so searching for that component reaches objects that carry
    // nothing else.
    for (Transform* found : object.GetComponentsInChildren<Transform>()) {
        found->GetSceneObject().SetLayer(layer);
    }
}

} // namespace VxFramework
