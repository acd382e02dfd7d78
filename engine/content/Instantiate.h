#pragma once
// Copies of live objects and templates. A copy is one creation batch: every component of the copy
// is constructed and its fields set before the first OnCreated, and the callbacks run before the
// call returns for the active parts of the copy. References from one part of the copied hierarchy
// to another point at the copies; references outside it are kept. Copying goes through the field
// visitors (the original is written, the copy reads it), so a component copies what its
// VisitFields lists; run-time listeners and other unlisted state are not copied. A component type
// without a factory cannot be copied (a content error; the copy lacks it).
//
// Placements:
// - Instantiate(original): a new root of the active scene at the original's world placement (a
//   template's stored placement);
// - Instantiate(original, parent): under parent with the original's local placement; with
//   worldPositionStays, with its world placement (a null parent gives the root form);
// - Instantiate(original, position, rotation, parent): at the world position and rotation, under
//   parent when given, keeping the original's local scale.
// The original must be alive (a destroyed one throws DeadHandleError), as must a given parent.
#include <concepts>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"

namespace Engine {

class TemplateAsset;

SceneObject& Instantiate(SceneObject& original);
SceneObject& Instantiate(SceneObject& original, Transform* parent, bool worldPositionStays = false);
SceneObject& Instantiate(SceneObject& original, const glm::vec3& position,
                         const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                         Transform* parent = nullptr);

SceneObject& Instantiate(const TemplateAsset& original);
SceneObject& Instantiate(const TemplateAsset& original, Transform* parent, bool worldPositionStays = false);
SceneObject& Instantiate(const TemplateAsset& original, const glm::vec3& position,
                         const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                         Transform* parent = nullptr);

namespace Detail {
// Copies original's object as placed; the counterpart of original in the copy, or null.
Component* InstantiateComponent(Component& original, Transform* parent, bool worldPositionStays);
Component* InstantiateComponent(Component& original, const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent);
} // namespace Detail

// The same placements for a component: its whole object is copied; returns the copy's counterpart
// of original (null when its type cannot be created).
template <std::derived_from<Component> T>
T* Instantiate(T& original) {
    return static_cast<T*>(Detail::InstantiateComponent(original, nullptr, true));
}
template <std::derived_from<Component> T>
T* Instantiate(T& original, Transform* parent, bool worldPositionStays = false) {
    return static_cast<T*>(Detail::InstantiateComponent(original, parent, worldPositionStays));
}
template <std::derived_from<Component> T>
T* Instantiate(T& original, const glm::vec3& position,
               const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f), Transform* parent = nullptr) {
    return static_cast<T*>(Detail::InstantiateComponent(original, position, rotation, parent));
}

} // namespace Engine
