#pragma once
// Ties asset-loader handles (and asset references' instances) to the lifetime of a scene object:
// when the object is destroyed (by hand, with its parent or with its scene), each bound handle is
// released once, or its scene unloaded, by a one-shot handler on the object's LifetimeBinding, in
// binding order. Deactivation releases nothing. Every BindTo returns its first argument, so a caller
// binds and awaits in one expression: `co_await BindTo(reference.InstantiateAsync(parent), object)`.
//
// A missing target (null or destroyed object, null or destroyed binding) never leaks: the handle is
// released (or its scene unloaded, or the reference's asset released) first, then
// std::invalid_argument is thrown with the message naming the parameter. A bound handle must not
// also be released by hand (the second release is a logged no-op). Main thread only.
#include <type_traits>

#include "engine/assets/AssetReference.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/LoadedScene.h"
#include "engine/core/SceneObject.h"
#include "framework/lifetime_binding/LifetimeBinding.h"

namespace VxFramework {

class LifetimeBindingAssetHandle {
public:
    // Binds to the object's LifetimeBinding (added if it has none); a scene handle (result type
    // Engine::LoadedScene) is unloaded at the destruction, any other released.
    template <class T>
    requires(!std::is_void_v<T>) static Engine::AsyncOperationHandle<T> BindTo(
        Engine::AsyncOperationHandle<T> handle, Engine::SceneObject* sceneObject) {
        BindTo(static_cast<const Engine::AsyncOperationHandle<>&>(handle), sceneObject, IsScene<T>());
        return handle;
    }
    // Binds to the given binding, with the same rule for scene handles.
    template <class T>
    requires(!std::is_void_v<T>) static Engine::AsyncOperationHandle<T> BindTo(
        Engine::AsyncOperationHandle<T> handle, LifetimeBinding* lifetimeBinding) {
        BindTo(static_cast<const Engine::AsyncOperationHandle<>&>(handle), lifetimeBinding, IsScene<T>());
        return handle;
    }
    // Binds to the object's LifetimeBinding (added if it has none).
    static Engine::AsyncOperationHandle<> BindTo(Engine::AsyncOperationHandle<> handle,
                                                 Engine::SceneObject* sceneObject, bool isScene);
    // Subscribes a one-shot ReleaseHandle(handle, isScene) to the binding's EventRelease.
    static Engine::AsyncOperationHandle<> BindTo(Engine::AsyncOperationHandle<> handle,
                                                 LifetimeBinding* lifetimeBinding, bool isScene);
    // For an object instantiated from the reference: at its destruction the reference releases that
    // instance (the binding's own object). With no object, the reference's asset is released.
    static Engine::AssetReference& BindTo(Engine::AssetReference& reference,
                                          Engine::SceneObject* sceneObject);
    // isScene: unloads the handle's scene, the handle released when the unload completes; otherwise
    // releases the handle.
    static void ReleaseHandle(const Engine::AsyncOperationHandle<>& handle, bool isScene);

private:
    template <class T>
    static constexpr bool IsScene() {
        return std::is_same_v<T, Engine::LoadedScene>;
    }
};

} // namespace VxFramework
