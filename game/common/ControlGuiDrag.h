#pragma once
// A look-drag area: the finger's movement over it, in inches (pixels / the screen's density) times
// _multiple, reaches the control for one frame and is followed by zero in the next, so the control
// carries a per-frame look delta, never a held value. Several moves within a frame keep the last.
// With the screen's density unknown (0), Engine::Screen::FallbackDpi applies, so a desktop never sends
// an infinite or NaN delta. The object needs a RectTransform (the area that catches the finger).
// Content fields: "_controlPath", "_multiple" (gain, default 0: the content must set it).
#include "engine/input/OnScreenControl.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace Game {

class ControlGuiDrag final : public Engine::OnScreenControl,
                             public Engine::IPointerDownHandler,
                             public Engine::IDragHandler,
                             public Engine::IPointerUpHandler {
    ENGINE_OBJECT_TYPE(ControlGuiDrag, "Game.ControlGuiDrag", Engine::OnScreenControl)
public:
    // Gain applied to the movement in inches.
    float GetMultiple() const { return _multiple; }
    void SetMultiple(float multiple) { _multiple = multiple; }

    // Both store the event's movement (scaled) for the next frame's send.
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    // Stores zero for the next frame's send.
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    unsigned FrameCallbacks() const override { return FrameCallback; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Sends a changed value, then clears it so that the next frame sends zero once.
    void OnFrame() override;
    // The base's, with any failure logged and absorbed.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void StoreMovement(const Engine::Vector2& pixels);

    float _multiple = 0.0f;
    Engine::Vector2 _inputValue{0.0f};
    bool _inputValueChanged = false;
};

} // namespace Game
