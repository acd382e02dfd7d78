/*
 * Connects a script to the hub's three per-frame events and caches its transform and scene object.
 * OnBegin sets _isStarted and registers the ticks; from then on activation adds them and
 * deactivation removes them. Both directions go through FindHub, which logs and gives null when
 * there is no hub.
 */
#include "framework/core/ScriptBase.h"

#include "engine/log/Log.h"
#include "framework/core/ScriptCallback.h"

namespace VxFramework {

Engine::Transform& ScriptBase::TransformCached() {
    if (!_transform) {
        _transform = &GetTransform();
    }
    return *_transform;
}

Engine::SceneObject& ScriptBase::SceneObjectCached() {
    if (!_sceneObject) {
        _sceneObject = &GetSceneObject();
    }
    return *_sceneObject;
}

void ScriptBase::OnActivate() {
    // An activation before OnBegin is skipped, because OnBegin registers by itself and doing both
    // would add each tick twice.
    if (_isStarted) {
        RegisterTick();
    }
}

void ScriptBase::OnDeactivate() {
    // Once the hub is marked destroyed, Instance gives none and UnregisterTick would only log an
    // error for the script.
    if (!ScriptSingleton<ScriptCallback>::IsDestroyed()) {
        UnregisterTick();
    }
}

void ScriptBase::OnBegin() {
    _isStarted = true;
    RegisterTick();
}

namespace {
ScriptCallback* FindHub(const ScriptBase& script, const char* operation) {
    ScriptCallback* hub = ScriptCallback::Instance();
    if (hub == nullptr) {
        Engine::Log::Error(std::string(operation) + " of '" + script.GetSceneObject().GetName() + "' (" +
                           script.GetType().FullName + "): no lifecycle hub exists");
    }
    return hub;
}
} // namespace

void ScriptBase::RegisterTick() {
    // A missing hub is logged and registers nothing; the subclass's own work still runs.
    if (ScriptCallback* hub = FindHub(*this, "RegisterTick")) {
        hub->EventFrame.Add<&ScriptBase::Tick>(this);
    } else {
        // Stops at the first miss, so a missing hub is logged once and not three times.
        return;
    }
    if (ScriptCallback* hub = FindHub(*this, "RegisterTick")) {
        hub->EventLateFrame.Add<&ScriptBase::LateTick>(this);
    }
    if (ScriptCallback* hub = FindHub(*this, "RegisterTick")) {
        hub->EventPhysicsStep.Add<&ScriptBase::FixedTick>(this);
    }
}

void ScriptBase::UnregisterTick() {
    if (ScriptCallback* hub = FindHub(*this, "UnregisterTick")) {
        hub->EventFrame.Remove<&ScriptBase::Tick>(this);
    } else {
        return;
    }
    if (ScriptCallback* hub = FindHub(*this, "UnregisterTick")) {
        hub->EventLateFrame.Remove<&ScriptBase::LateTick>(this);
    }
    if (ScriptCallback* hub = FindHub(*this, "UnregisterTick")) {
        hub->EventPhysicsStep.Remove<&ScriptBase::FixedTick>(this);
    }
}

} // namespace VxFramework
