#pragma once
// An on-screen button: its control reads 1 while a finger holds it down and 0 once it is lifted.
// Content field: "m_ControlPath" (a button control, e.g. "<VirtualJoystick>/jump").
#include "engine/input/OnScreenControl.h"
#include "engine/ui/PointerHandlers.h"

namespace Game {

class ControlGuiOnScreenButton final : public Engine::OnScreenControl,
                                       public Engine::IPointerDownHandler,
                                       public Engine::IPointerUpHandler {
    ENGINE_OBJECT_TYPE(ControlGuiOnScreenButton, "Game.ControlGuiOnScreenButton", Engine::OnScreenControl)
public:
    // Sends 1.
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    // Sends 0.
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    // Reads and writes the control path under the button's own key instead of the base's.
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // The base's, with any failure logged and absorbed.
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace Game
