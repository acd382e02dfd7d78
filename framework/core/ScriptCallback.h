#pragma once
// The process-wide lifecycle hub. It takes the engine's frame, late-frame and physics-step callbacks
// and relays them as EventFrame, EventLateFrame and EventPhysicsStep to every registered handler
// (the scripts' ticks), and relays the application's pause, focus and quit notifications and the
// active-scene changes. Raises follow the engine's multicast rules; the hub catches nothing, so a
// failing handler ends that raise and is logged at the engine callback's boundary. Quit handlers run
// after the hub has unregistered itself: Instance and SafeInstance already give none there.
#include "engine/core/Scene.h"
#include "engine/events/Event.h"
#include "framework/core/ScriptSingleton.h"

namespace VxFramework {

class ScriptCallback final : public ScriptSingleton<ScriptCallback> {
    ENGINE_OBJECT_TYPE(ScriptCallback, "VxFramework.ScriptCallback", ScriptSingleton<ScriptCallback>)
public:
    Engine::Event<> EventFrame;
    Engine::Event<> EventLateFrame;
    Engine::Event<> EventApplicationQuit;
    Engine::Event<bool> EventApplicationPause;
    Engine::Event<bool> EventApplicationFocus;
    Engine::Event<> EventPhysicsStep;
    Engine::Event<Engine::SceneHandle, Engine::SceneHandle> EventActiveSceneChanged;

    unsigned FrameCallbacks() const override {
        return FrameCallback | LateFrameCallback | PhysicsStepCallback;
    }

protected:
    bool PersistAcrossScenes() const override { return true; }
    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppQuit() override;
    void OnAppPause(bool paused) override { EventApplicationPause.Raise(paused); }
    void OnAppFocus(bool focused) override { EventApplicationFocus.Raise(focused); }
    void OnFrame() override { EventFrame.Raise(); }
    void OnLateFrame() override { EventLateFrame.Raise(); }
    void OnPhysicsStep() override { EventPhysicsStep.Raise(); }

private:
    void Engine_ActiveSceneChanged(Engine::SceneHandle previous, Engine::SceneHandle current);
};

} // namespace VxFramework
