#pragma once
// Base of the game's scene scripts. Per-frame work goes in Tick, LateTick and FixedTick, which the
// lifecycle hub (ScriptCallback) calls in the order of each script's latest registration: OnBegin
// registers the three, every later re-activation appends them again, every deactivation removes them
// (unless the hub is already marked destroyed at quit). Subclasses that override OnActivate,
// OnDeactivate or OnBegin call the base first.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace VxFramework {

class ScriptBase : public Engine::Component {
    ENGINE_OBJECT_TYPE(ScriptBase, "VxFramework.ScriptBase", Engine::Component)
public:
    // The script's transform, fetched once and again if the cached one was destroyed.
    Engine::Transform& TransformCached();
    // The script's scene object, cached the same way.
    Engine::SceneObject& SceneObjectCached();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnBegin() override;
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}

private:
    void RegisterTick();
    void UnregisterTick();

    Engine::Handle<Engine::SceneObject> _sceneObject;
    Engine::Handle<Engine::Transform> _transform;
    bool _isStarted = false;
};

} // namespace VxFramework
