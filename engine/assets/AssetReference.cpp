/*
 * Forwards loads, instantiations and releases of one content path to the asset loader, keeping a
 * single handle for the asset or scene load. A load first asks KeepsOpenHandle, then either starts
 * an operation or hands the kept one back converted. Unloading and releasing empty the member
 * before they call the loader; instantiations leave it alone.
 */
#include "engine/assets/AssetReference.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Engine {

bool AssetReference::KeepsOpenHandle() const {
    if (!_operation.IsValid()) {
        return false;
    }
    Log::Error("AssetReference: '" + _path + "' is loaded already; its open handle is given again");
    return true;
}

AsyncOperationHandle<LoadedScene> AssetReference::LoadSceneAsync() {
    if (!KeepsOpenHandle()) {
        _operation = AssetLoader::Current().LoadSceneAsync(_path);
    }
    return _operation.Convert<LoadedScene>();
}

AsyncOperationHandle<LoadedScene> AssetReference::UnloadSceneAsync() {
    // The copy keeps the operation reachable once the member is emptied, so the loader still
    // receives it while the reference is already free for another load.
    const AsyncOperationHandle<> loaded = _operation;
    _operation = {};
    return AssetLoader::UnloadSceneAsync(loaded, true);
}

AsyncOperationHandle<SceneObject> AssetReference::InstantiateAsync(Transform* parent,
                                                                   bool worldPositionStays) const {
    return AssetLoader::Current().InstantiateAsync(_path, parent, worldPositionStays);
}

AsyncOperationHandle<SceneObject> AssetReference::InstantiateAsync(const glm::vec3& position,
                                                                   const glm::quat& rotation,
                                                                   Transform* parent) const {
    return AssetLoader::Current().InstantiateAsync(_path, position, rotation, parent);
}

void AssetReference::ReleaseAsset() {
    if (!_operation.IsValid()) {
        Log::Warning("AssetReference::ReleaseAsset: '" + _path + "' has no loaded asset to release");
        // The handle may be non-empty yet released through a copy; dropping it lets go of the
        // shared operation.
        _operation = {};
        return;
    }
    const AsyncOperationHandle<> loaded = _operation;
    _operation = {};
    AssetLoader::Release(loaded);
}

bool AssetReference::ReleaseInstance(SceneObject& instance) const {
    return AssetLoader::Of(instance.GetWorld()).ReleaseInstance(instance);
}

} // namespace Engine
