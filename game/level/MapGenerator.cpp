/*
 * Builds the phase-1 level as one coroutine, started at creation and left to run by itself. Each
 * load is awaited before the next step, so the map's bots are registered before the boss is
 * requested. The tutorial and HUD roots stay hidden until the loads have finished, and the event
 * comes last.
 */
#include "game/level/MapGenerator.h"

#include <stdexcept>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/tasks/DestroyCancellation.h"
#include "framework/core/StaticBus.h"
#include "framework/lifetime_binding/LifetimeBindingAssetHandle.h"
#include "game/audio/BgmManager.h"
#include "game/character/CharacterManager.h"
#include "game/common/EventMapConstructed.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"

namespace Game {

namespace {

// Passes over a root that is unset or gone, so Construct needs no checks of its own after its
// awaits.
void SetActive(const Engine::Handle<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

} // namespace

Engine::Task<> MapGenerator::Construct(MapConfig* config, Engine::CancellationToken token) {
    if (config == nullptr) {
        throw std::invalid_argument("config");
    }
    // Hidden before the first await so neither root shows over a half-built level. The config
    // check comes earlier, so a null config leaves both as they were.
    SetActive(_objTutorial, false);
    SetActive(_objGui, false);

    // The object both loads are bound to, which ties what they make to this generator's lifetime.
    Engine::SceneObject* owner = &GetSceneObject();
    Engine::SceneObject* map = co_await VxFramework::LifetimeBindingAssetHandle::BindTo(
                                   config->MapTemplate().InstantiateAsync(&GetTransform(), false), owner)
                                   .Wait(token);
    // The map's bots arrive with its template; they join the scene's registry as if authored there.
    if (CharacterManager* registry = CharacterManager::Instance(); registry != nullptr && map != nullptr) {
        // Skipped when the scene has no registry or the load gave no map; building then continues
        // with the boss.
        registry->AddCharacters(*map);
    }
    co_await VxFramework::LifetimeBindingAssetHandle::BindTo(
        config->BossTemplate().InstantiateAsync(&GetTransform(), false), owner)
        .Wait(token);

    // Without music the level is still playable; failing here would leave the HUD hidden for good.
    if (VxFramework::AudioConfig* bgm = config->BgmPhase1()) {
        BgmManager::Play(bgm);
    } else {
        Engine::Log::Error("the map '" + config->GetPath() + "' has no phase-1 music; none is played");
    }

    SetActive(_objTutorial, true);
    SetActive(_objGui, true);
    // Posted after the roots are active again, so a listener may use the tutorial and HUD objects
    // straight away.
    VxFramework::StaticBus<EventMapConstructed>::Post(nullptr);
}

void MapGenerator::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_objTutorial", _objTutorial);
    Engine::VisitField(visitor, "_objGui", _objGui);
}

void MapGenerator::OnCreated() {
    // Forget lets the task run with no one awaiting it; the destruction token is what ends it when
    // this object goes away.
    Construct(MapSos::ConfigCurrent(), Engine::GetCancellationTokenOnDestroy(GetSceneObject())).Forget();
}

} // namespace Game
