#include "game/common/GameTimeScale.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "framework/core/ScriptCallback.h"

namespace Game {

namespace {
// Identity of the scene-change handler, so a repeated Init replaces it instead of adding another.
constexpr char s_sceneChangedHandler = 0;
} // namespace

void GameTimeScale::Pause() {
    Engine::Time::SetTimeScale(0.0f);
}

void GameTimeScale::Resume() {
    Engine::Time::SetTimeScale(1.0f);
}

void GameTimeScale::Init() {
    VxFramework::ScriptCallback* hub = VxFramework::ScriptCallback::SafeInstance();
    if (hub == nullptr) {
        Engine::Log::Warning("GameTimeScale::Init ran while the application quits; scene changes will not "
                             "reset the time scale");
        return;
    }
    // Owned by the hub: a handler of a freed hub is skipped by the event.
    auto handler = Engine::Delegate<Engine::SceneHandle, Engine::SceneHandle>::From(
        [](const Engine::SceneHandle&, const Engine::SceneHandle&) { Resume(); }, &s_sceneChangedHandler,
        hub);
    hub->EventActiveSceneChanged.Remove(handler);
    hub->EventActiveSceneChanged.Add(std::move(handler));
}

void GameTimeScale::RegisterLoadHooks(Engine::World& world) {
    world.AddLoadHook(Engine::LoadHookPhase::AfterFirstScene, [] { Init(); });
}

} // namespace Game
