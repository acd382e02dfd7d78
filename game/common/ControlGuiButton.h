#pragma once
// A plain touch button that reports the moment a pointer goes down on it (a release does nothing);
// the player's use and music buttons.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace Game {

class ControlGuiButton final : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_OBJECT_TYPE(ControlGuiButton, "Game.ControlGuiButton", Engine::Component)
public:
    // Raised, without arguments, when a pointer goes down on the button.
    Engine::Event<>& EventPointerDown() { return _eventPointerDown; }

    // Raises EventPointerDown.
    void OnPointerDown(Engine::PointerEventData& eventData) override;

private:
    Engine::Event<> _eventPointerDown;
};

} // namespace Game
