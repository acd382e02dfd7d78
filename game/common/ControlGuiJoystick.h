#pragma once
// An on-screen stick: a pad that jumps under the finger where it goes down and a knob that follows
// the finger within _range of the pad's centre. The control receives the knob's offset divided by
// _range (each component in [-1, 1]); lifting the finger sends (0, 0) and puts the pad back where it
// stood when the stick began. The stick's own object needs a RectTransform under a Canvas. Without a
// pad or knob, or with a range of 0 or less, it sends nothing (never a division by zero).
// Content fields: "_background" (the pad's RectTransform), "_handle" (the knob's, a child of the pad),
// "_range" (UI units, default 50), "_controlPath".
#include "engine/core/Handle.h"
#include "engine/input/OnScreenControl.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Game {

class ControlGuiJoystick final : public Engine::OnScreenControl,
                                 public Engine::IPointerDownHandler,
                                 public Engine::IDragHandler,
                                 public Engine::IPointerUpHandler {
    ENGINE_OBJECT_TYPE(ControlGuiJoystick, "Game.ControlGuiJoystick", Engine::OnScreenControl)
public:
    // Largest knob offset from the pad's centre, in UI units.
    float GetRange() const { return _range; }
    void SetRange(float range) { _range = range; }
    // The pad and the knob (a child of the pad); either may be unset (then the stick does nothing).
    void SetBackground(Engine::RectTransform* background);
    void SetHandle(Engine::RectTransform* handle);

    // Moves the pad under the pointer, then runs the drag step.
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    // Places the knob under the pointer (limited to _range) and sends its offset / _range.
    void OnDrag(Engine::PointerEventData& eventData) override;
    // Knob to the pad's centre, pad to its origin, (0, 0) to the control.
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Caches the own RectTransform and the canvas above.
    void OnCreated() override;
    // Remembers the pad's local position as the origin.
    void OnBegin() override;
    // The base's, with any failure logged and absorbed.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Engine::Camera* EventCamera() const;

    Engine::Handle<Engine::RectTransform> _background;
    Engine::Handle<Engine::RectTransform> _handle;
    float _range = 50.0f;
    Engine::Vector2 _originPos{0.0f};
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::RectTransform> _rectTransform;
};

} // namespace Game
