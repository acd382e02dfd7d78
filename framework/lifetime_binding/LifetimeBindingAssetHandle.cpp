/*
 * Turns a load handle or an asset reference into a one-shot subscription on a binding's release
 * event. Each BindTo checks its target first, and the scene-object forms then find or add the
 * binding. SubscribeOnce stores a closure that owns a copy of the handle or reference, so nothing
 * the caller holds has to outlive the call. When the event is raised, the closure does its release
 * and then unsubscribes.
 */
#include "framework/lifetime_binding/LifetimeBindingAssetHandle.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetLoader.h"

namespace VxFramework {

namespace {

bool IsMissing(const Engine::Object* object) {
    // A destroyed object can still be pointed to, so a non-null pointer alone does not prove that
    // the target can be bound.
    return object == nullptr || !object->IsAlive();
}

LifetimeBinding& FindOrAddBinding(Engine::SceneObject& sceneObject) {
    // An existing binding is reused, so the handles bound to one object share one event and are
    // released in the order they were bound.
    if (auto* binding = sceneObject.GetComponent<LifetimeBinding>()) {
        return *binding;
    }
    return sceneObject.AddComponent<LifetimeBinding>();
}

// Adds a handler that runs release once at the destruction, then takes itself off the event.
void SubscribeOnce(LifetimeBinding& binding, std::function<void()> release) {
    // The handler's identity, so it can remove itself.
    const auto identity = std::make_shared<char>();
    LifetimeBinding* target = &binding;
    binding.EventRelease.Add(Engine::Event<>::Handler::From(
        [target, identity, release = std::move(release)] {
            release();
            // Built with an empty function: the identity address and the target are what mark it
            // as the handler added above. The closure shares ownership of identity, so that
            // address stays unique for as long as the handler exists.
            target->EventRelease.Remove(Engine::Event<>::Handler::From([] {}, identity.get(), target));
        },
        identity.get(), &binding));
}

} // namespace

Engine::AsyncOperationHandle<> LifetimeBindingAssetHandle::BindTo(Engine::AsyncOperationHandle<> handle,
                                                                  Engine::SceneObject* sceneObject,
                                                                  bool isScene) {
    if (IsMissing(sceneObject)) {
        // Released before the throw, since the caller gets no handle back from a call that throws.
        ReleaseHandle(handle, isScene);
        throw std::invalid_argument(
            "sceneObject is null so the handle can't be bound and will be released immediately.");
    }
    return BindTo(std::move(handle), &FindOrAddBinding(*sceneObject), isScene);
}

Engine::AsyncOperationHandle<> LifetimeBindingAssetHandle::BindTo(Engine::AsyncOperationHandle<> handle,
                                                                  LifetimeBinding* lifetimeBinding,
                                                                  bool isScene) {
    if (IsMissing(lifetimeBinding)) {
        ReleaseHandle(handle, isScene);
        throw std::invalid_argument(
            "lifetimeBinding is null so the handle can't be bound and will be released immediately.");
    }
    SubscribeOnce(*lifetimeBinding, [handle, isScene] { ReleaseHandle(handle, isScene); });
    return handle;
}

Engine::AssetReference& LifetimeBindingAssetHandle::BindTo(Engine::AssetReference& reference,
                                                           Engine::SceneObject* sceneObject) {
    if (IsMissing(sceneObject)) {
        reference.ReleaseAsset();
        throw std::invalid_argument(
            "sceneObject is null so the handle can't be bound and will be released immediately.");
    }
    LifetimeBinding& binding = FindOrAddBinding(*sceneObject);
    // A copy: the reference's owner may be gone by the time the object is destroyed.
    const Engine::AssetReference kept = reference;
    LifetimeBinding* target = &binding;
    // The object to release is read from the binding when the event is raised, not captured here.
    SubscribeOnce(binding, [kept, target] { kept.ReleaseInstance(target->GetSceneObject()); });
    return reference;
}

void LifetimeBindingAssetHandle::ReleaseHandle(const Engine::AsyncOperationHandle<>& handle, bool isScene) {
    if (isScene) {
        (void)Engine::AssetLoader::UnloadSceneAsync(handle, true);
    } else {
        Engine::AssetLoader::Release(handle);
    }
}

} // namespace VxFramework
