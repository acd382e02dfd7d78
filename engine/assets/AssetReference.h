#pragma once
// A designer-set reference to a packaged asset by content path, loaded on demand through the current
// world's asset loader (AssetLoader.h). In content it is a plain path string, so reading a file loads
// nothing: "_mapTemplate": "templates/Map" (an empty string or a missing key: none). The reference
// keeps the handle of its own asset or scene load, one at a time; each instantiation has a handle of
// its own, released through it or by ReleaseInstance. Copies share the kept handle (a template copy
// gets the path only).
#include <concepts>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/LoadedScene.h"
#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"

namespace Engine {

class SceneObject;
class Transform;

class AssetReference {
public:
    // None.
    AssetReference() = default;
    // The asset at the content path ("templates/Boss").
    explicit AssetReference(std::string path) : _path(std::move(path)) {}

    // The content path; empty for none.
    const std::string& GetPath() const { return _path; }
    bool HasPath() const { return !_path.empty(); }
    // The handle of the reference's asset or scene load; empty before one and after its release.
    const AsyncOperationHandle<>& GetOperationHandle() const { return _operation; }
    // True while the kept handle is open.
    bool IsValid() const { return _operation.IsValid(); }
    // True once the kept load has ended.
    bool IsDone() const { return _operation.IsDone(); }
    // The loaded asset, when the kept load succeeded and is a T; null otherwise.
    template <std::derived_from<Asset> T = Asset>
    T* GetAsset() const {
        return _operation.HasResultType<T>() ? _operation.Convert<T>().GetResult() : nullptr;
    }

    // Loads the asset as a T and keeps the handle. While a handle is kept, a second load logs an
    // error and gives that handle (std::logic_error when it is of another type).
    template <std::derived_from<Asset> T>
    AsyncOperationHandle<T> LoadAssetAsync() {
        if (!KeepsOpenHandle()) {
            _operation = AssetLoader::Current().LoadAssetAsync<T>(_path);
        }
        return _operation.Convert<T>();
    }
    // Switches to the referenced scene and keeps the handle (the same rule for a second load).
    AsyncOperationHandle<LoadedScene> LoadSceneAsync();
    // Unloads the scene the kept handle loaded and releases that handle when done; an empty
    // handle (logged) when none is kept.
    AsyncOperationHandle<LoadedScene> UnloadSceneAsync();
    // Instantiates the referenced template (AssetLoader::InstantiateAsync placements).
    AsyncOperationHandle<SceneObject> InstantiateAsync(Transform* parent = nullptr,
                                                       bool worldPositionStays = false) const;
    AsyncOperationHandle<SceneObject> InstantiateAsync(const glm::vec3& position, const glm::quat& rotation,
                                                       Transform* parent = nullptr) const;
    // Releases the kept handle and forgets it; without one, a logged no-op.
    void ReleaseAsset();
    // Releases the instantiation that made instance (AssetLoader::ReleaseInstance).
    bool ReleaseInstance(SceneObject& instance) const;

private:
    friend struct FieldTraits<AssetReference>;

    // True (logged) when a kept handle is still open.
    bool KeepsOpenHandle() const;

    std::string _path;
    AsyncOperationHandle<> _operation;
};

// Content: the path as a plain string.
template <>
struct FieldTraits<AssetReference> {
    static void Visit(FieldVisitor& visitor, std::string_view name, AssetReference& reference) {
        visitor.Field(name, reference._path);
    }
};

} // namespace Engine
