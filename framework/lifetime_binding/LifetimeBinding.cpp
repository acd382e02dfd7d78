#include "framework/lifetime_binding/LifetimeBinding.h"

#include <exception>

#include "engine/log/Log.h"

namespace VxFramework {

LifetimeBinding::~LifetimeBinding() {
    // Only for an object that never became active: it had no destruction callback.
    try {
        RaiseRelease();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "LifetimeBinding release at free");
    } catch (...) {
        Engine::Log::UnknownException("LifetimeBinding release at free");
    }
}

void LifetimeBinding::OnDestroyed() {
    RaiseRelease();
}

void LifetimeBinding::RaiseRelease() {
    if (_raised) {
        return;
    }
    _raised = true;
    if (!EventRelease.Empty()) {
        EventRelease.Raise();
    }
}

} // namespace VxFramework
