/*
 * Builds the phase-2 level as one coroutine that loads the map, registers its bots, and only then
 * loads the rage boss. One event follows each stage, so bound listeners can act between the two.
 * Both loads are bound to this object, although neither is given its transform as a parent.
 */
#include "game/level/MapGeneratorPhase2.h"

#include <stdexcept>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/DestroyCancellation.h"
#include "framework/lifetime_binding/LifetimeBindingAssetHandle.h"
#include "game/character/CharacterManager.h"
#include "game/level/MapConfig.h"
#include "game/level/MapSos.h"

namespace Game {

Engine::Task<> MapGeneratorPhase2::Construct(MapConfig* config, Engine::CancellationToken token) {
    if (config == nullptr) {
        throw std::invalid_argument("config");
    }
    Engine::SceneObject* owner = &GetSceneObject();
    Engine::SceneObject* map = co_await VxFramework::LifetimeBindingAssetHandle::BindTo(
                                   config->MapPhase2Template().InstantiateAsync(), owner)
                                   .Wait(token);
    // The map's bots arrive with its template; they join the scene's registry as if authored there.
    if (CharacterManager* registry = CharacterManager::Instance(); registry != nullptr && map != nullptr) {
        registry->AddCharacters(*map);
    }
    // Comes after the bots are registered and before the boss is requested, so listeners can count
    // on the registry but must not look for the boss yet.
    _eventMapComplete.Invoke();
    co_await VxFramework::LifetimeBindingAssetHandle::BindTo(config->BossRageTemplate().InstantiateAsync(),
                                                             owner)
        .Wait(token);
    // A cancelled wait above never gets here, so this event is not raised for a level that was
    // left early.
    _eventComplete.Invoke();
}

void MapGeneratorPhase2::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_eventMapComplete", _eventMapComplete);
    Engine::VisitField(visitor, "_eventComplete", _eventComplete);
}

// Starting here rather than at creation gives other components the chance to subscribe to the
// events first.
void MapGeneratorPhase2::OnBegin() {
    Construct(MapSos::ConfigCurrent(), Engine::GetCancellationTokenOnDestroy(GetSceneObject())).Forget();
}

} // namespace Game
