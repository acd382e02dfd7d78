/*
 * Turns a pointer press into an event without its data.
 */
#include "game/common/ControlGuiButton.h"

namespace Game {

void ControlGuiButton::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    _eventPointerDown.Raise();
}

} // namespace Game
