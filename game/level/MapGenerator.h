#pragma once
// Builds the phase-1 level when its scene is created: the current map's template under this object,
// then its teacher, then its music, then shows the tutorial and HUD roots (hidden meanwhile) and
// posts EventMapConstructed. Leaving the scene before the end stops the building silently (no event,
// the roots stay hidden) and releases what was made. A failed load is logged and building goes on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Game {

class MapConfig;

class MapGenerator final : public Engine::Component {
    ENGINE_OBJECT_TYPE(MapGenerator, "Game.MapGenerator", Engine::Component)
public:
    // Runs the steps above for config; token ends it between steps. Started once, at creation, with
    // MapSos::ConfigCurrent and this object's destruction token. An unset music is skipped (logged).
    // Throws std::invalid_argument (into the task) for a null config.
    Engine::Task<> Construct(MapConfig* config, Engine::CancellationToken token);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    // Root of the tutorial objects; may be null.
    Engine::Handle<Engine::SceneObject> _objTutorial;
    // Root of the gameplay HUD; may be null.
    Engine::Handle<Engine::SceneObject> _objGui;
};

} // namespace Game
