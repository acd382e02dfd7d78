#pragma once
// Makes a standalone tweener in the current world with its value built in place.
#include <utility>

#include "engine/core/ObjectRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/internal/TweenRuntime.h"

namespace Engine::TweenInternal {

template <class V, class... Args>
Tween MakeTweener(ObjectId target, ObjectId owner, float duration, Args&&... args) {
    TweenRuntime& runtime = TweenRuntime::ForCurrentWorld();
    TweenRecord& record = runtime.CreateTweener(duration, target, owner);
    record.EmplaceValue<V>(std::forward<Args>(args)...);
    return Tween(runtime.RefOf(record));
}

} // namespace Engine::TweenInternal
