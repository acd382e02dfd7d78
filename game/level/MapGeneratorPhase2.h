#pragma once
// Builds the phase-2 level when its component begins: the current map's phase-2 template at the
// scene root, then its rage boss there, raising the designer-bound events after each. It leaves the
// HUD, the music and the bus alone. Leaving the scene before the end stops it silently and releases
// what was made.
#include "engine/content/UiEvent.h"
#include "engine/core/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Game {

class MapConfig;

class MapGeneratorPhase2 final : public Engine::Component {
    ENGINE_OBJECT_TYPE(MapGeneratorPhase2, "Game.MapGeneratorPhase2", Engine::Component)
public:
    // Runs the steps above for config; token ends it between steps. Started once, at the first
    // frame, with MapSos::ConfigCurrent and this object's destruction token. Throws
    // std::invalid_argument (into the task) for a null config.
    Engine::Task<> Construct(MapConfig* config, Engine::CancellationToken token);

    // Raised when the phase-2 map is in place.
    Engine::UiEvent<>& EventMapComplete() { return _eventMapComplete; }
    // Raised when the rage boss is in place.
    Engine::UiEvent<>& EventComplete() { return _eventComplete; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;

private:
    Engine::UiEvent<> _eventMapComplete;
    Engine::UiEvent<> _eventComplete;
};

} // namespace Game
