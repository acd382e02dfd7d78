/*
 * Carries out asset loads, template instantiations, scene switches and unloads some frames after
 * they are asked for. Each request becomes a shared operation that Enqueue puts in _queued; Tick,
 * or CompletePending in manual mode, passes it to CarryOut. Asset loads and unloads end there, but
 * an instantiation moves on to _arriving until EndArrivals finishes it, and a scene load waits for
 * the world's switch. A release may come at any of these stages, so the steps check Released and
 * ReleaseOperation undoes what was done so far. The counts in _assets decide which records an
 * unload of unused assets drops.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

using Detail::AssetOperationKind;
using Detail::AssetOperationStage;

// One loader per live world; main thread only.
std::vector<AssetLoader*> s_loaders;

// The last part of a content path: "scenes/Arena" names the scene "Arena".
std::string_view LastPart(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

AssetLoader::AssetLoader(World& world) : _world(world) {
    s_loaders.push_back(this);
}

AssetLoader::~AssetLoader() {
    std::erase(s_loaders, this);
}

// Looks the loader up by the world's address and makes one if none is found. It must be held by a
// shared_ptr, as Enqueue hands out weak_from_this.
AssetLoader& AssetLoader::Of(World& world) {
    for (AssetLoader* loader : s_loaders) {
        if (&loader->_world == &world) {
            return *loader;
        }
    }
    // The world's hooks own the loader, so it ends with the world.
    const std::shared_ptr<AssetLoader> loader(new AssetLoader(world));
    world.AddPhaseHook(FramePhase::FrontEnd, [loader] { loader->Tick(); });
    world.AddPhaseHook(FramePhase::TaskUpdate, [loader] { loader->EndArrivals(); });
    return *loader;
}

AssetLoader& AssetLoader::Current() {
    return Of(World::Current());
}

// --- Requests -------------------------------------------------------------------------------------

AssetLoader::OperationPointer AssetLoader::Enqueue(OperationPointer operation) {
    operation->Loader = weak_from_this();
    // The frame count is copied into the request, so a later SetLoadFrames changes only later
    // requests. With 2, a request made in frame 10's update phase is counted down to 1 in frame
    // 11's front-end phase and carried out in frame 12's.
    operation->FramesTotal = _loadFrames;
    operation->FramesLeft = _loadFrames;
    _queued.push_back(operation);
    return operation;
}

AssetLoader::OperationPointer AssetLoader::RequestAsset(std::string_view path, const TypeInfo& type,
                                                        std::type_index resultType) {
    auto operation =
        std::make_shared<Operation>(AssetOperationKind::LoadAsset, resultType, std::string(path));
    operation->AssetType = &type;
    return Enqueue(std::move(operation));
}

// Fills in the parts both InstantiateAsync overloads share and leaves the operation unqueued, so
// they can add the placement before calling Enqueue.
AssetLoader::OperationPointer AssetLoader::RequestInstance(std::string_view path, Transform* parent) {
    auto operation =
        std::make_shared<Operation>(AssetOperationKind::Instantiate, typeid(SceneObject), std::string(path));
    operation->AssetType = &TemplateAsset::StaticType();
    // Parent reads as null once the object is destroyed; this flag then tells a lost parent from a
    // request for a root.
    operation->HasParent = parent != nullptr;
    operation->Parent = parent;
    return operation;
}

AsyncOperationHandle<SceneObject> AssetLoader::InstantiateAsync(std::string_view path, Transform* parent,
                                                                bool worldPositionStays) {
    OperationPointer operation = RequestInstance(path, parent);
    operation->WorldPositionStays = worldPositionStays;
    return AsyncOperationHandle<SceneObject>(Enqueue(std::move(operation)));
}

AsyncOperationHandle<SceneObject> AssetLoader::InstantiateAsync(std::string_view path,
                                                                const glm::vec3& position,
                                                                const glm::quat& rotation,
                                                                Transform* parent) {
    OperationPointer operation = RequestInstance(path, parent);
    operation->HasPose = true;
    operation->Position = position;
    operation->Rotation = rotation;
    return AsyncOperationHandle<SceneObject>(Enqueue(std::move(operation)));
}

AsyncOperationHandle<LoadedScene> AssetLoader::LoadSceneAsync(std::string_view path) {
    return AsyncOperationHandle<LoadedScene>(Enqueue(
        std::make_shared<Operation>(AssetOperationKind::LoadScene, typeid(LoadedScene), std::string(path))));
}

// Queued like the rest, so with equal frame counts the loads asked for before it have taken their
// counts by the time it looks for unused records.
AsyncOperationHandle<> AssetLoader::UnloadUnusedAssetsAsync() {
    return AsyncOperationHandle<>(Enqueue(
        std::make_shared<Operation>(AssetOperationKind::UnloadUnusedAssets, typeid(void), std::string())));
}

AsyncOperationHandle<LoadedScene> AssetLoader::UnloadSceneAsync(const AsyncOperationHandle<>& sceneHandle,
                                                                bool autoReleaseHandle) {
    if (!sceneHandle.IsValid()) {
        Log::Warning("AssetLoader::UnloadSceneAsync: the scene handle is empty or released");
        return {};
    }
    if (!sceneHandle.HasResultType<LoadedScene>()) {
        throw std::invalid_argument("AssetLoader::UnloadSceneAsync: sceneHandle is not a scene load");
    }
    // The unload goes to the loader that made the scene load, which need not be the current
    // world's. If that loader is gone there is no queue to join, and the result is an empty
    // handle.
    const std::shared_ptr<AssetLoader> loader = sceneHandle._operation->Loader.lock();
    if (!loader) {
        return {};
    }
    auto operation = std::make_shared<Operation>(AssetOperationKind::UnloadScene, typeid(LoadedScene),
                                                 sceneHandle._operation->Path);
    operation->Target = sceneHandle._operation;
    operation->AutoReleaseTarget = autoReleaseHandle;
    return AsyncOperationHandle<LoadedScene>(loader->Enqueue(std::move(operation)));
}

// --- Carrying out ---------------------------------------------------------------------------------

void AssetLoader::SetLoadFrames(int frames) {
    _loadFrames = std::max(1, frames);
}

void AssetLoader::Tick() {
    // The countdowns stand still in manual mode and go on from where they were when it is switched
    // off.
    if (_manualCompletion) {
        return;
    }
    // Arrived in the front-end phase: the frame's two begin flushes come before its update phase.
    const std::uint64_t readyFrame = _world.GetTime().FrameCount;
    // Callbacks may request more; those wait for their own frames.
    const std::vector<OperationPointer> queued = _queued;
    for (const OperationPointer& operation : queued) {
        // Checked for each entry in turn, because callbacks run by an earlier one can release a
        // later one that this copy still holds.
        if (operation->Stage == AssetOperationStage::Queued && !operation->Released &&
            --operation->FramesLeft <= 0) {
            CarryOut(operation, readyFrame);
        }
    }
    DropFinishedRequests();
}

// Ignores the frames left and carries out the whole queue at once, whether or not manual mode is
// on. Called while the frame count is 10, it gives new instances the ready frame 11.
std::size_t AssetLoader::CompletePending() {
    // Outside a frame the next frame's first two flushes come before its update phase; inside one,
    // that frame's flushes may have passed, so the next frame's are the ones waited for.
    const std::uint64_t readyFrame = _world.GetTime().FrameCount + 1;
    const std::vector<OperationPointer> queued = _queued;
    std::size_t count = 0;
    for (const OperationPointer& operation : queued) {
        if (operation->Stage == AssetOperationStage::Queued && !operation->Released) {
            CarryOut(operation, readyFrame);
            ++count;
        }
    }
    DropFinishedRequests();
    return count;
}

void AssetLoader::DropFinishedRequests() {
    std::erase_if(_queued, [](const OperationPointer& operation) {
        return operation->Stage != AssetOperationStage::Queued || operation->Released;
    });
}

void AssetLoader::EndArrivals() {
    const std::uint64_t frame = _world.GetTime().FrameCount;
    // Copied because ending an operation resumes its awaiters, and code there may call
    // CompletePending, which can append to _arriving.
    const std::vector<OperationPointer> arriving = _arriving;
    for (const OperationPointer& operation : arriving) {
        operation->EndArrivalIfDue(frame);
    }
    std::erase_if(_arriving, [](const OperationPointer& operation) {
        return operation->Stage != AssetOperationStage::Arriving || operation->Released;
    });
}

void AssetLoader::CarryOut(const OperationPointer& operation, std::uint64_t readyFrame) {
    switch (operation->Kind) {
    case AssetOperationKind::LoadAsset:
        // A null asset needs no handling here: LoadFile has already ended the operation as failed.
        // The count is taken before End, so a release made on completion finds it and gives it
        // back.
        if (Asset* asset = LoadFile(*operation)) {
            AddReference(*operation, *asset);
            operation->Result = asset;
            operation->End(AsyncOperationStatus::Succeeded);
        }
        break;
    case AssetOperationKind::Instantiate:
        CarryOutInstantiation(operation, readyFrame);
        break;
    case AssetOperationKind::LoadScene:
        CarryOutSceneLoad(operation);
        break;
    case AssetOperationKind::UnloadScene:
        CarryOutSceneUnload(*operation);
        break;
    case AssetOperationKind::UnloadUnusedAssets:
        // A record whose count fell to 0 stays until this runs, so IsLoaded can be true while
        // GetReferenceCount is 0.
        std::erase_if(_assets, [](const auto& entry) { return entry.second.References <= 0; });
        operation->End(AsyncOperationStatus::Succeeded);
        break;
    }
}

void AssetLoader::CarryOutInstantiation(const OperationPointer& operation, std::uint64_t readyFrame) {
    if (operation->HasParent && !operation->Parent) {
        const std::string reason = "its parent was destroyed before the instance could be made";
        Log::Warning("AssetLoader: '" + operation->Path + "' made nothing: " + reason);
        Fail(*operation, reason, false);
        return;
    }
    auto* original = static_cast<TemplateAsset*>(LoadFile(*operation));
    if (original == nullptr) {
        return;
    }
    SceneObject* instance = nullptr;
    try {
        instance =
            operation->HasPose
                ? &Instantiate(*original, operation->Position, operation->Rotation, operation->Parent.Get())
                : &Instantiate(*original, operation->Parent.Get(), operation->WorldPositionStays);
    } catch (const std::exception& error) {
        Fail(*operation, error.what());
        return;
    }
    // The instance's own creation callbacks may have released the handle already.
    if (operation->Released) {
        // Such a release saw InstanceId still 0 and could not destroy the instance, so it is done
        // here. Returning before AddReference matters too: no later release would drop the count.
        _world.Destroy(*instance);
        return;
    }
    AddReference(*operation, *original);
    operation->Result = instance;
    operation->InstanceId = instance->GetId();
    operation->ReadyFrame = readyFrame;
    operation->Stage = AssetOperationStage::Arriving;
    // Lets ReleaseInstance get from the object back to its operation. The map's pointer also keeps
    // the operation alive when the caller drops the handle.
    _instances[operation->InstanceId] = operation;
    _arriving.push_back(operation);
}

void AssetLoader::CarryOutSceneLoad(const OperationPointer& operation) {
    const std::string_view name = LastPart(operation->Path);
    std::shared_ptr<AsyncOperation> sceneLoad = _world.LoadSceneAsync(name);
    if (!sceneLoad) {
        // The world has logged the unknown scene.
        Fail(*operation, "the scene '" + std::string(name) + "' is not in the build list", false);
        return;
    }
    operation->SceneLoad = sceneLoad;
    operation->Stage = AssetOperationStage::Loading;
    // Weak, because the operation holds sceneLoad, whose event holds this handler; a strong
    // pointer would close a cycle.
    const std::weak_ptr<Operation> weakOperation = operation;
    World* world = &_world;
    sceneLoad->EventCompleted.Add(Event<>::Handler::From([weakOperation, world] {
        const std::shared_ptr<Operation> loading = weakOperation.lock();
        // After a release there is nobody to report to. Otherwise the scene is read only now,
        // because the new scene becomes the active one with the switch.
        if (loading && !loading->Released && loading->Stage == AssetOperationStage::Loading) {
            loading->Scene.Scene = world->GetActiveScene().GetHandle();
            loading->End(AsyncOperationStatus::Succeeded);
        }
    }));
}

void AssetLoader::CarryOutSceneUnload(Operation& operation) {
    Operation& target = *operation.Target;
    // Only a load that succeeded has a scene to destroy. Comparing ids below keeps this from
    // emptying a scene that a later switch put in its place.
    if (target.Stage == AssetOperationStage::Ended && target.Status == AsyncOperationStatus::Succeeded &&
        !target.Released) {
        operation.Scene = target.Scene;
        Scene& active = _world.GetActiveScene();
        if (active.GetId() == target.Scene.Scene.Id) {
            const std::vector<SceneObject*> roots = active.GetRootObjects();
            for (SceneObject* root : roots) {
                _world.DestroyImmediate(*root);
            }
        }
    }
    // A scene load that has not ended is cancelled either way: it must not switch after its unload.
    if (!target.Released && (operation.AutoReleaseTarget || target.Stage != AssetOperationStage::Ended)) {
        Release(AsyncOperationHandle<>(operation.Target));
    }
    // Succeeds also when there was nothing to destroy, for instance after a later switch or a
    // cancelled load.
    operation.End(AsyncOperationStatus::Succeeded);
}

// Null means the operation has already been ended as failed, so callers just return.
Asset* AssetLoader::LoadFile(Operation& operation) {
    if (operation.Path.empty()) {
        Fail(operation, "the asset path is empty");
        return nullptr;
    }
    Asset* asset = Resources::Load(operation.Path, *operation.AssetType);
    if (asset == nullptr) {
        Fail(operation, "no " + operation.AssetType->FullName + " at " + Resources::FilePath(operation.Path));
    }
    return asset;
}

// The log flag is false where a message has been logged already; the reason reaches the operation
// either way.
void AssetLoader::Fail(Operation& operation, const std::string& reason, bool log) {
    if (log) {
        Log::Error("AssetLoader: '" + operation.Path + "' failed: " + reason);
    }
    operation.End(AsyncOperationStatus::Failed, reason);
}

// --- Counting and releasing -----------------------------------------------------------------------

void AssetLoader::AddReference(Operation& operation, Asset& asset) {
    // The first count on a path creates its record. Two loads of one path give 2; releasing one
    // leaves 1.
    AssetRecord& record = _assets[operation.Path];
    record.LoadedAsset = &asset;
    ++record.References;
    operation.HoldsReference = true;
}

// The flag makes each operation give its count back once at most, however often this is called.
void AssetLoader::DropReference(Operation& operation) {
    if (!operation.HoldsReference) {
        return;
    }
    operation.HoldsReference = false;
    if (auto found = _assets.find(operation.Path); found != _assets.end() && found->second.References > 0) {
        --found->second.References;
    }
}

void AssetLoader::Release(const AsyncOperationHandle<>& handle) {
    const std::shared_ptr<Operation>& operation = handle._operation;
    if (!operation) {
        Log::Warning("AssetLoader::Release: the handle is empty");
        return;
    }
    if (operation->Released) {
        if (!operation->ReleaseWarned) {
            operation->ReleaseWarned = true;
            Log::Warning("AssetLoader::Release: the handle of '" + operation->Path +
                         "' was released already");
        }
        return;
    }
    // Set before the clean-up, so code that runs during it and releases the same operation again
    // stops at the check above.
    operation->Released = true;
    if (const std::shared_ptr<AssetLoader> loader = operation->Loader.lock()) {
        loader->ReleaseOperation(*operation);
    } else {
        operation->EventCompleted.Clear();
        operation->Result = nullptr;
    }
}

// Undoes what the operation's stage has reached: a waiting request leaves the queue, a pending
// switch is held back, an instance is destroyed. The event is cleared first so that none of these
// steps can reach its handlers.
void AssetLoader::ReleaseOperation(Operation& operation) {
    operation.EventCompleted.Clear();
    if (operation.Stage == AssetOperationStage::Queued) {
        std::erase_if(_queued, [&](const OperationPointer& queued) { return queued.get() == &operation; });
    }
    if (operation.Stage == AssetOperationStage::Loading && operation.SceneLoad &&
        !operation.SceneLoad->IsDone()) {
        operation.SceneLoad->SetAllowSceneActivation(false);
    }
    // Nonzero only once CarryOutInstantiation has made an instance. Result is null here if the
    // instance was destroyed by other means, but the map entry and the count still have to go.
    if (operation.InstanceId != 0) {
        if (auto* instance = static_cast<SceneObject*>(operation.Result.Get())) {
            _world.Destroy(*instance);
        }
        // The caller's handle keeps the operation alive past its record.
        _instances.erase(operation.InstanceId);
    }
    DropReference(operation);
    operation.Result = nullptr;
}

bool AssetLoader::ReleaseInstance(SceneObject& instance) {
    const auto found = _instances.find(instance.GetId());
    if (found == _instances.end()) {
        Log::Warning("AssetLoader::ReleaseInstance: '" + instance.GetName() +
                     "' was not made by the asset loader, or was released already");
        return false;
    }
    // Copied out of the map, because Release erases the entry that found points to.
    const OperationPointer operation = found->second;
    Release(AsyncOperationHandle<>(operation));
    return true;
}

// 0 stands both for no record and for a record whose counts are all released; IsLoaded tells them
// apart.
int AssetLoader::GetReferenceCount(std::string_view path) const {
    const auto found = _assets.find(std::string(path));
    return found != _assets.end() ? found->second.References : 0;
}

bool AssetLoader::IsLoaded(std::string_view path) const {
    return _assets.contains(std::string(path));
}

} // namespace Engine
