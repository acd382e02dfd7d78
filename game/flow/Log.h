#pragma once
// The gameplay scenes' analytics script: on its first frame it reports the map start (only when the
// current map differs from the one last reported in this process) and the phase's PLAY; each
// accepted outcome reports WIN or LOSE for the map and phase stored then. The map and phase last
// reported are shared by every Log for the process, so the same map played again sends no second
// map start. Outside the two gameplay scenes the phase is -1 and no PLAY is sent.
#include <string>

#include "engine/core/Component.h"

namespace Game {

class EventResultStarted;

class Log final : public Engine::Component {
    ENGINE_OBJECT_TYPE(Log, "Game.Log", Engine::Component)
public:
    // The map index (0-based) last reported; -1 before any.
    static int MapIndex();
    // The phase (0-based) found at the last first frame; -1 outside the gameplay scenes.
    static int PhaseIndex();
    // The phase of a scene: 0 for "Gameplay_Phase_1", 1 for "Gameplay_Phase_2", else -1.
    static int PhaseOf(const std::string& sceneName);

protected:
    // Listens for outcomes.
    void OnCreated() override;
    // Reports the map start and PLAY (above).
    void OnBegin() override;
    // Stops listening.
    void OnDestroyed() override;

private:
    void OnResultStarted(const EventResultStarted* event);
};

} // namespace Game
