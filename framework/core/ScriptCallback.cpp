/*
 * Relays the world's active-scene changes and the application's quit to the hub's own listeners,
 * after the singleton base has done its part.
 */
#include "framework/core/ScriptCallback.h"

namespace VxFramework {

void ScriptCallback::OnCreated() {
    ScriptSingleton::OnCreated();
    // A duplicate hub subscribes too, as the base call returns normally; OnDestroyed removes the
    // handler.
    GetWorld().EventActiveSceneChanged.Add<&ScriptCallback::Engine_ActiveSceneChanged>(this);
}

void ScriptCallback::OnDestroyed() {
    ScriptSingleton::OnDestroyed();
    GetWorld().EventActiveSceneChanged.Remove<&ScriptCallback::Engine_ActiveSceneChanged>(this);
}

void ScriptCallback::OnAppQuit() {
    ScriptSingleton::OnAppQuit();
    EventApplicationQuit.Raise();
}

void ScriptCallback::Engine_ActiveSceneChanged(Engine::SceneHandle previous, Engine::SceneHandle current) {
    EventActiveSceneChanged.Raise(std::move(previous), std::move(current));
}

} // namespace VxFramework
