#pragma once
// The state one asset operation shares between its handles (AsyncOperationHandle.h) and the loader
// (AssetLoader.h). Internal to engine/assets: other code holds handles, never this.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/AsyncOperationStatus.h"
#include "engine/assets/LoadedScene.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"

namespace Engine {

class AssetLoader;
class AsyncOperation;
struct TypeInfo;

namespace Detail {

enum class AssetOperationKind { LoadAsset, Instantiate, LoadScene, UnloadScene, UnloadUnusedAssets };

// Queued: waiting for its frames (or CompletePending). Loading: the world's scene switch is under
// way. Arriving: the instance exists, the begin flushes it waits for have not all run. Ended:
// succeeded or failed.
enum class AssetOperationStage { Queued, Loading, Arriving, Ended };

struct AssetOperation {
    AssetOperation(AssetOperationKind kind, std::type_index resultType, std::string path)
        : Kind(kind), ResultType(resultType), Path(std::move(path)) {}

    // Marks the operation ended and raises EventCompleted once; a failing handler is logged, as at
    // every callback boundary.
    void End(AsyncOperationStatus status, std::string error = {});
    // Ends an arriving instantiation when frame has reached its ready frame; true when it ended now.
    bool EndArrivalIfDue(std::uint64_t frame);
    // 0 to 1; 1 once ended.
    float Progress() const;
    // The result object while the operation has succeeded and is not released; null otherwise (and
    // once the object was destroyed).
    Object* ResultObject() const;

    const AssetOperationKind Kind;
    const std::type_index ResultType;
    const std::string Path;
    AssetOperationStage Stage = AssetOperationStage::Queued;
    AsyncOperationStatus Status = AsyncOperationStatus::None;
    std::string Error;
    bool Released = false;
    bool ReleaseWarned = false;
    Event<> EventCompleted;
    std::weak_ptr<AssetLoader> Loader;

    // The request.
    int FramesTotal = 1;
    int FramesLeft = 1;
    const TypeInfo* AssetType = nullptr;
    bool HasParent = false;
    Handle<Transform> Parent;
    bool WorldPositionStays = false;
    bool HasPose = false;
    glm::vec3 Position{0.0f};
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<AssetOperation> Target;
    bool AutoReleaseTarget = false;
    std::shared_ptr<AsyncOperation> SceneLoad;
    // An arriving instantiation ends in the update phase of this frame or a later one.
    std::uint64_t ReadyFrame = 0;

    // The results.
    Handle<Object> Result;
    ObjectId InstanceId = 0;
    LoadedScene Scene;
    // True while the operation holds one count on its asset in the loader's table.
    bool HoldsReference = false;
};

// The result of an operation as its typed handle reads it.
template <class T>
T* TypedResult(AssetOperation& operation) {
    if constexpr (std::is_same_v<T, LoadedScene>) {
        const bool readable = operation.Status == AsyncOperationStatus::Succeeded && !operation.Released;
        return readable ? &operation.Scene : nullptr;
    } else {
        return static_cast<T*>(operation.ResultObject());
    }
}

} // namespace Detail
} // namespace Engine
