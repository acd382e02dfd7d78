#pragma once
// A component lives on one scene object, which owns it. Lifecycle (all on the main thread):
// - OnCreated: once, synchronously, when the object is first active in the hierarchy (for a creation
//   batch, after every component of the batch was constructed and its fields set).
// - OnActivate / OnDeactivate: synchronously on every change of "enabled and active in hierarchy",
//   parents before children; OnDeactivate also runs before destruction.
// - OnBegin: once, at the first begin flush of the frame schedule after the component is active.
// - OnDestroyed: once, when destroyed, if OnCreated ran.
// - OnAppQuit, OnAppPause, OnAppFocus: to every live created component, in execution order.
// - OnFrame, OnLateFrame, OnPhysicsStep: only for components whose FrameCallbacks() asks for them,
//   after OnBegin, while active and enabled.
// Order inside a batch: ExecutionOrder(), then hierarchy pre-order, then component order. An exception
// escaping any callback is logged with its type at that callback's boundary.
#include <cstdint>

#include "engine/core/Object.h"

namespace Engine {

class FieldVisitor;
class SceneObject;
class Transform;
class World;

class Component : public Object {
    ENGINE_OBJECT_TYPE(Component, "Engine.Component", Object)
public:
    enum FrameCallbackMask : unsigned {
        NoFrameCallbacks = 0,
        FrameCallback = 1,
        LateFrameCallback = 2,
        PhysicsStepCallback = 4
    };

    Component() = default;
    ~Component() override = default;

    // The owning object; valid for as long as the component's memory is held.
    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return _enabled; }
    // Runs OnActivate or OnDeactivate at once when the effective state changes.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // True once OnBegin ran.
    bool HasBegun() const { return _begun; }

    // Lower runs first in every batch and frame phase; scene singletons use -50.
    virtual int ExecutionOrder() const { return 0; }
    // Which of the engine's per-frame callbacks this component takes.
    virtual unsigned FrameCallbacks() const { return NoFrameCallbacks; }
    // Designer-set fields, for loading from content, copying from templates and inspection.
    virtual void VisitFields(FieldVisitor& visitor);

protected:
    virtual void OnCreated() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnBegin() {}
    virtual void OnDestroyed() {}
    virtual void OnAppQuit() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppFocus(bool focused) { (void)focused; }
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}

private:
    friend class World;
    friend class SceneObject;

    SceneObject* _sceneObject = nullptr;
    std::uint64_t _sequence = 0;
    bool _enabled = true;
    bool _created = false;
    bool _activated = false;
    bool _begun = false;
    bool _beginQueued = false;
    bool _destroyed = false;
    bool _destroyQueued = false;
};

} // namespace Engine
