/*
 * Acts on many tweens at once by passing a condition or a bulk command to the tween runtime.
 * ManualUpdate asks for the current world's runtime, while the other calls use Existing and return
 * 0 when there is none, so stopping or counting tweens does not need one to be set up.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Object.h"
#include "engine/tween/internal/TweenRuntime.h"

namespace Engine {

using TweenInternal::TweenRecord;
using TweenInternal::TweenRuntime;

void TweenManager::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    TweenRuntime::ForCurrentWorld().Update(UpdateType::Manual, deltaTime, unscaledDeltaTime);
}

int TweenManager::KillAll(bool complete) {
    TweenRuntime* runtime = TweenRuntime::Existing();
    return runtime != nullptr ? runtime->KillWhere([](const TweenRecord&) { return true; }, complete) : 0;
}

int TweenManager::Kill(const Object& targetOrOwner, bool complete) {
    TweenRuntime* runtime = TweenRuntime::Existing();
    const ObjectId id = targetOrOwner.GetId();
    // One condition covers both roles, so a tween whose target and owner are the same object is
    // matched once.
    return runtime != nullptr
               ? runtime->KillWhere([id](const TweenRecord& r) { return r.Target == id || r.Owner == id; },
                                    complete)
               : 0;
}

int TweenManager::Kill(std::int64_t id, bool complete) {
    TweenRuntime* runtime = TweenRuntime::Existing();
    // 0 is what a tween without an id reports, so letting it through would kill every tween that
    // was never given one.
    if (runtime == nullptr || id == 0) {
        return 0;
    }
    return runtime->KillWhere([id](const TweenRecord& r) { return r.Id == id; }, complete);
}

int TweenManager::PauseAll() {
    TweenRuntime* runtime = TweenRuntime::Existing();
    return runtime != nullptr ? runtime->PauseAll() : 0;
}

int TweenManager::PlayAll() {
    TweenRuntime* runtime = TweenRuntime::Existing();
    return runtime != nullptr ? runtime->PlayAll() : 0;
}

int TweenManager::ActiveCount() {
    const TweenRuntime* runtime = TweenRuntime::Existing();
    return runtime != nullptr ? runtime->LiveCount() : 0;
}

} // namespace Engine
