#pragma once
// An object of the scene: a name, tag, layer, its own active flag, and the components it owns (the
// transform first). Active in hierarchy means it and every ancestor are active. Objects are made
// and destroyed through the World; the engine frees their memory only at the frame's end.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;

class SceneObject final : public Object {
    ENGINE_OBJECT_TYPE(SceneObject, "Engine.SceneObject", Object)
public:
    ~SceneObject() override;

    World& GetWorld() const { return *_world; }
    Transform& GetTransform() const { return *_transform; }
    // The scene the object's root belongs to.
    Scene& GetScene() const;

    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    // Runs creation, activation or deactivation callbacks of the affected subtree at once.
    void SetActive(bool active);

    // Adds a component; on an active object its OnCreated and OnActivate run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    // For content: a component made by its registered factory; null when the type has none.
    Component* AddComponent(const TypeInfo& type);

    // First live component of type T (class or interface) on this object, else null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (!component->_destroyed) {
                if (T* match = dynamic_cast<T*>(component.get())) {
                    return match;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        AppendComponents(result);
        return result;
    }
    // On this object or its nearest ancestor; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = _transform; t != nullptr; t = t->GetParent()) {
            const SceneObject& object = t->GetSceneObject();
            if (includeInactive || object.IsActiveInHierarchy()) {
                if (T* match = object.GetComponent<T>()) {
                    return match;
                }
            }
        }
        return nullptr;
    }
    // On this object or a descendant, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return nullptr;
        }
        if (T* match = GetComponent<T>()) {
            return match;
        }
        for (const Transform* child : _transform->GetChildren()) {
            if (T* match = child->GetSceneObject().GetComponentInChildren<T>(includeInactive)) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const Transform* t = _transform; t != nullptr; t = t->GetParent()) {
            const SceneObject& object = t->GetSceneObject();
            if (includeInactive || object.IsActiveInHierarchy()) {
                object.AppendComponents(result);
            }
        }
        return result;
    }

    // Every component, live or destroyed this frame, in order; index 0 is the transform.
    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return _components; }
    // True once Destroy was called (the object still reads alive until the frame's end).
    bool IsDestroyQueued() const { return _destroyQueued; }
    bool IsPersistent() const;

private:
    friend class World;
    friend class Transform;

    explicit SceneObject(World& world);
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void AppendComponents(std::vector<T*>& result) const {
        for (const auto& component : _components) {
            if (!component->_destroyed) {
                if (T* match = dynamic_cast<T*>(component.get())) {
                    result.push_back(match);
                }
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return;
        }
        AppendComponents(result);
        for (const Transform* child : _transform->GetChildren()) {
            child->GetSceneObject().CollectInChildren(result, includeInactive);
        }
    }

    World* _world;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr; // set on roots; children read their root's
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
    bool _destroyQueued = false;
};

} // namespace Engine
