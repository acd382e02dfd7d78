/*
 * Answers scene questions through the root object, since children carry no scene pointer of their
 * own, and hands activity changes and new components to the World, which registers and activates
 * them. Both ways of adding a component end in Attach.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

SceneObject::SceneObject(World& world) : _world(&world) {}

SceneObject::~SceneObject() = default;

Scene& SceneObject::GetScene() const {
    const SceneObject& root = _transform->GetRoot().GetSceneObject();
    if (root._scene == nullptr) {
        throw DeadHandleError("the object '" + GetName() + "' is not in a scene (destroyed)");
    }
    return *root._scene;
}

bool SceneObject::IsPersistent() const {
    const SceneObject& root = _transform->GetRoot().GetSceneObject();
    return root._scene != nullptr && root._scene == &_world->GetPersistentScene();
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || _destroyed) {
        return;
    }
    // Stored before the call so that the World sees the new flag.
    _activeSelf = active;
    _world->OnActiveInHierarchyChanged(*this);
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.Create) {
        Log::Error("the type " + type.FullName + " cannot be added as a component");
        return nullptr;
    }
    std::unique_ptr<Component> component = type.Create();
    Component* result = component.get();
    Attach(std::move(component));
    return result;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Moving the unique_ptr below leaves the component at the same address, so this reference
    // stays good.
    Component& added = *component;
    added._sceneObject = this;
    _components.push_back(std::move(component));
    _world->RegisterComponent(added);
    // Inside a batch, or on an inactive or destroyed object, the component is registered but not
    // activated here.
    if (_world->_batchDepth == 0 && _activeInHierarchy && !_destroyed) {
        _world->ActivateComponent(added);
    }
}

} // namespace Engine
