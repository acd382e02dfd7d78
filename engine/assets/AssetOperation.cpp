/*
 * Carries one asset operation through its last steps and answers what its handles ask. The stage,
 * status and error are written before the completion handlers run, so a handler that queries the
 * operation already sees it ended. Progress follows the stage, while the result object follows the
 * status and the release flag.
 */
#include "engine/assets/AssetOperation.h"

#include <exception>

#include "engine/core/AsyncOperation.h"
#include "engine/log/Log.h"

namespace Engine::Detail {

void AssetOperation::End(AsyncOperationStatus status, std::string error) {
    Stage = AssetOperationStage::Ended;
    Status = status;
    Error = std::move(error);
    try {
        EventCompleted.Raise();
    } catch (const std::exception& exception) {
        Log::Exception(exception, "asset operation completed (" + Path + ")");
    } catch (...) {
        Log::UnknownException("asset operation completed (" + Path + ")");
    }
    // An ended operation never raises again; its handlers' captures are let go now.
    EventCompleted.Clear();
}

bool AssetOperation::EndArrivalIfDue(std::uint64_t frame) {
    if (Stage != AssetOperationStage::Arriving || Released || frame < ReadyFrame) {
        return false;
    }
    End(AsyncOperationStatus::Succeeded);
    return true;
}

float AssetOperation::Progress() const {
    switch (Stage) {
    case AssetOperationStage::Queued:
        // With FramesTotal 4 and FramesLeft 1 this gives 0.9 * 3 / 4 = 0.675; FramesTotal must not
        // be zero.
        return 0.9f * static_cast<float>(FramesTotal - FramesLeft) / static_cast<float>(FramesTotal);
    case AssetOperationStage::Loading:
        return SceneLoad ? SceneLoad->GetProgress() : 0.9f;
    case AssetOperationStage::Arriving:
        return 0.9f;
    case AssetOperationStage::Ended:
        break;
    }
    return 1.0f;
}

Object* AssetOperation::ResultObject() const {
    return Status == AsyncOperationStatus::Succeeded && !Released ? Result.Get() : nullptr;
}

} // namespace Engine::Detail
