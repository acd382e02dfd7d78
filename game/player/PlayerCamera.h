#pragma once
// The player's two virtual cameras: the first-person one, live in play, and the look-at one, aimed
// at the teacher once the map is built. A focus turns the view to the teacher for a while, then
// hands it back facing the teacher.
// Content fields: "_firstPersonCam", "_lookAtCam" (virtual cameras), "_focusDuration" (1 s).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace Engine {
class VirtualCamera;
}

namespace Game {

class EventMapConstructed;

class PlayerCamera final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PlayerCamera, "Game.PlayerCamera", Engine::Component)
public:
    // The camera the player looks through; null when not set.
    Engine::VirtualCamera* FirstPersonCam() const { return _firstPersonCam.Get(); }
    // The camera that faces the teacher; null when not set.
    Engine::VirtualCamera* LookAtCam() const { return _lookAtCam.Get(); }
    // Seconds of game time a focus holds the teacher in view.
    float FocusDuration() const { return _focusDuration; }

    // Shows the look-at camera for FocusDuration of game time, then gives the view back turned
    // toward the teacher and calls onComplete (fire and forget). Destroying this component ends the
    // focus without calling onComplete.
    void TriggerFocus(std::function<void()> onComplete);

    // For players assembled in code, before begin.
    void Setup(Engine::VirtualCamera* firstPersonCam, Engine::VirtualCamera* lookAtCam, float focusDuration);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;

private:
    Engine::Task<> Focus(std::function<void()> onComplete, Engine::CancellationToken token);
    void OnMapConstructed(const EventMapConstructed* event);

    Engine::Handle<Engine::VirtualCamera> _firstPersonCam;
    Engine::Handle<Engine::VirtualCamera> _lookAtCam;
    float _focusDuration = 1.0f;
};

} // namespace Game
