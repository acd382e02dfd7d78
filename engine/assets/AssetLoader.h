#pragma once
// The asset loader: asynchronous loads of packaged assets, instantiations of templates and scene
// switches by content path, each with a handle (AsyncOperationHandle.h) that keeps what it loaded
// until it is released. One loader per world, made on first use and hooked into its frame; it ends
// with the world.
//
// Timing, the same in normal and deterministic runs: a request never completes inside the call that
// made it. It is carried out in the front-end phase of the LoadFrames-th frame after it (2 unless
// set), or, with manual completion on (tests), only when CompletePending is called. Carrying it out
// reads the file through Resources; then:
// - an asset load ends at once: succeeded, or failed with a logged error (missing file, wrong type);
// - an instantiation builds its instance (its creation callbacks run) and ends, resuming its
//   awaiters, only in an update phase that two begin flushes precede since the instance was made:
//   the instance's components have begun, and so have the objects their OnBegin made. Carried out
//   in the front-end phase, it ends in that frame's update phase; by CompletePending, in the next
//   frame's. An instantiation whose parent died before it was carried out fails, making nothing;
// - a scene load starts the world's asynchronous switch to the scene named by the path's last part
//   ("scenes/Arena" or "Arena": the build list's "Arena"; World::SetAsyncLoadFrames sets its
//   frames) and ends when the switch is done.
// Releasing (AssetLoader::Release, once per operation):
// - an asset load drops its count on the asset;
// - an instantiation destroys its instance (deferred, if still alive) and drops its count. Released
//   before it was carried out, it is cancelled and makes nothing; released after its instance was
//   made but before it ended, the instance is destroyed at once: no orphan is ever left;
// - a scene load lets the handle go (the scene stays; UnloadSceneAsync unloads it); one not yet
//   switched never switches.
// A released operation raises nothing more; tasks awaiting it end as cancelled. An instance
// destroyed by other means keeps its handle, and its asset's count, until released.
//
// Scenes: the world holds one active scene. Unloading the scene of a scene handle destroys the
// scene's objects (persistent ones stay) when it is still the active scene, leaving the active scene
// empty until the next switch; when a later switch already replaced it, there is nothing to unload.
//
// Reference counting: every succeeded asset load and instantiation holds one count on its asset until
// released. Asset memory belongs to Resources for the whole process (identity and run-time state are
// kept), so unloading unused assets drops only the loader's records of assets that no open handle
// counts: nothing that a live object, a cached configuration singleton or an open handle reaches is
// ever freed, and a later load gives the same object. Main thread only.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/assets/LoadedScene.h"
#include "engine/content/Asset.h"

namespace Engine {

class SceneObject;
class Transform;
class World;

class AssetLoader : public std::enable_shared_from_this<AssetLoader> {
public:
    static constexpr int s_defaultLoadFrames = 2;

    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;
    ~AssetLoader();

    // The world's loader, made and hooked into its frame on first use.
    static AssetLoader& Of(World& world);
    // The current world's loader.
    static AssetLoader& Current();

    // Loads the asset of type T (or derived) at the content path.
    template <std::derived_from<Asset> T>
    AsyncOperationHandle<T> LoadAssetAsync(std::string_view path) {
        return AsyncOperationHandle<T>(RequestAsset(path, T::StaticType(), typeid(T)));
    }
    // Instantiates the template at the path: under parent with its stored local placement, or with
    // its stored placement as world placement (worldPositionStays); null parent: a root of the active
    // scene at its stored placement.
    AsyncOperationHandle<SceneObject> InstantiateAsync(std::string_view path, Transform* parent = nullptr,
                                                       bool worldPositionStays = false);
    // Instantiates the template at the path at a world position and rotation, under parent if given.
    AsyncOperationHandle<SceneObject> InstantiateAsync(std::string_view path, const glm::vec3& position,
                                                       const glm::quat& rotation,
                                                       Transform* parent = nullptr);
    // Switches to the scene the path names (see the top of this file).
    AsyncOperationHandle<LoadedScene> LoadSceneAsync(std::string_view path);
    // Drops the records of assets that no open handle counts (see the top of this file).
    AsyncOperationHandle<> UnloadUnusedAssetsAsync();

    // Unloads the scene of a scene handle through its loader and, with autoReleaseHandle, releases
    // that handle when the unload completes; a scene load that has not ended is cancelled. An empty or
    // released handle gives an empty handle (logged); a handle of another result type throws
    // std::invalid_argument.
    static AsyncOperationHandle<LoadedScene> UnloadSceneAsync(const AsyncOperationHandle<>& sceneHandle,
                                                              bool autoReleaseHandle = true);
    // Releases the handle's operation (see the top of this file); a second release of the same
    // operation, or of an empty handle, is a no-op logged once as a warning.
    static void Release(const AsyncOperationHandle<>& handle);
    // Releases the instantiation that made instance (alive or destroyed); false (logged as a
    // warning) when the loader made no such instance or it was released already.
    bool ReleaseInstance(SceneObject& instance);

    // Frames from a request to its carrying out; at least 1.
    void SetLoadFrames(int frames);
    int GetLoadFrames() const { return _loadFrames; }
    // With manual completion, requests wait for CompletePending instead of their frames.
    void SetManualCompletion(bool manual) { _manualCompletion = manual; }
    bool IsManualCompletion() const { return _manualCompletion; }
    // Carries out every request waiting now, in request order (see the top of this file); returns
    // how many. Requests made meanwhile wait for the next call or their frames.
    std::size_t CompletePending();
    // Requests not carried out yet.
    std::size_t PendingCount() const { return _queued.size(); }

    // Open counts on the asset at path (0 when none).
    int GetReferenceCount(std::string_view path) const;
    // True while the loader has a record of the asset at path (until unused assets are unloaded).
    bool IsLoaded(std::string_view path) const;
    // Assets the loader has records of.
    std::size_t LoadedAssetCount() const { return _assets.size(); }

private:
    using Operation = Detail::AssetOperation;
    using OperationPointer = std::shared_ptr<Detail::AssetOperation>;

    struct AssetRecord {
        Handle<Asset> LoadedAsset;
        int References = 0;
    };

    explicit AssetLoader(World& world);

    OperationPointer RequestAsset(std::string_view path, const TypeInfo& type, std::type_index resultType);
    OperationPointer RequestInstance(std::string_view path, Transform* parent);
    OperationPointer Enqueue(OperationPointer operation);
    void Tick();
    void EndArrivals();
    void CarryOut(const OperationPointer& operation, std::uint64_t readyFrame);
    void CarryOutInstantiation(const OperationPointer& operation, std::uint64_t readyFrame);
    void CarryOutSceneLoad(const OperationPointer& operation);
    void CarryOutSceneUnload(Operation& operation);
    Asset* LoadFile(Operation& operation);
    void Fail(Operation& operation, const std::string& reason, bool log = true);
    void AddReference(Operation& operation, Asset& asset);
    void DropReference(Operation& operation);
    void ReleaseOperation(Operation& operation);
    void DropFinishedRequests();

    World& _world;
    int _loadFrames = s_defaultLoadFrames;
    bool _manualCompletion = false;
    std::vector<OperationPointer> _queued;
    std::vector<OperationPointer> _arriving;
    std::unordered_map<ObjectId, OperationPointer> _instances;
    std::unordered_map<std::string, AssetRecord> _assets;
};

} // namespace Engine
