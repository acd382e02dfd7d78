/*
 * Turns a finger's position into a stick value. A press moves the pad and then runs the same step
 * as a drag, which places the knob and sends the value; a release puts both back and sends zero.
 * The pad's resting place is read once in OnBegin, so it has to stand there before the first
 * press.
 */
#include "game/common/ControlGuiJoystick.h"

#include <exception>

#include <glm/geometric.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Game {

void ControlGuiJoystick::SetBackground(Engine::RectTransform* background) {
    _background = background;
}

void ControlGuiJoystick::SetHandle(Engine::RectTransform* handle) {
    _handle = handle;
}

void ControlGuiJoystick::VisitFields(Engine::FieldVisitor& visitor) {
    OnScreenControl::VisitFields(visitor);
    Engine::VisitField(visitor, "_background", _background);
    Engine::VisitField(visitor, "_handle", _handle);
    Engine::VisitField(visitor, "_range", _range);
}

void ControlGuiJoystick::OnCreated() {
    _rectTransform = GetSceneObject().GetComponent<Engine::RectTransform>();
    _canvas = GetSceneObject().GetComponentInParent<Engine::Canvas>(true);
    // Only reported here: later, OnPointerDown returns early without the RectTransform, and
    // EventCamera gives null without the canvas.
    if (!_rectTransform || !_canvas) {
        Engine::Log::Error("ControlGuiJoystick on '" + GetSceneObject().GetName() +
                           "' needs a RectTransform under a Canvas");
    }
}

void ControlGuiJoystick::OnBegin() {
    if (Engine::RectTransform* background = _background.Get()) {
        _originPos = Engine::Vector2(background->GetTransform().GetLocalPosition());
    }
}

void ControlGuiJoystick::OnActivate() {
    try {
        OnScreenControl::OnActivate();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("ControlGuiJoystick: enabling the control failed: ") + error.what());
    }
}

void ControlGuiJoystick::OnDeactivate() {
    try {
        OnScreenControl::OnDeactivate();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("ControlGuiJoystick: disabling the control failed: ") +
                             error.what());
    }
}

Engine::Camera* ControlGuiJoystick::EventCamera() const {
    const Engine::Canvas* canvas = _canvas.Get();
    return canvas != nullptr ? canvas->GetEventCamera() : nullptr;
}

void ControlGuiJoystick::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::RectTransform* self = _rectTransform.Get();
    Engine::RectTransform* background = _background.Get();
    if (self == nullptr || background == nullptr) {
        return;
    }
    Engine::Vector2 local{0.0f};
    // Converted in this object's own rectangle. If the conversion fails the pad stays where it is,
    // and the drag step below still runs.
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*self, eventData.Position,
                                                                         EventCamera(), local)) {
        background->GetTransform().SetLocalPosition(Engine::Vector3(local, 0.0f));
    }
    // Runs after the pad has moved, because OnDrag measures the finger from the pad's new place.
    OnDrag(eventData);
}

void ControlGuiJoystick::OnDrag(Engine::PointerEventData& eventData) {
    Engine::RectTransform* background = _background.Get();
    Engine::RectTransform* handle = _handle.Get();
    // The range check comes before the division by _range further down, so a range of zero never
    // reaches it.
    if (background == nullptr || handle == nullptr || _range <= 0.0f) {
        return;
    }
    Engine::Vector2 offset{0.0f};
    // Measured in the pad's own space, so the knob, as its child, can take the offset directly as
    // its local position.
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*background, eventData.Position,
                                                                          EventCamera(), offset)) {
        return;
    }
    const float length = glm::length(offset);
    // Shortens the offset but keeps its direction. With a range of 50, an offset of (60, 80) has
    // length 100 and is halved to (30, 40), which sends (0.6, 0.8). As the range is positive here,
    // a length of zero never becomes the divisor.
    if (length > _range) {
        offset *= _range / length;
    }
    handle->GetTransform().SetLocalPosition(Engine::Vector3(offset, 0.0f));
    SendValueToControl(offset / _range);
}

void ControlGuiJoystick::OnPointerUp(Engine::PointerEventData& eventData) {
    (void)eventData;
    if (Engine::RectTransform* handle = _handle.Get()) {
        handle->GetTransform().SetLocalPosition(Engine::Vector3(0.0f));
    }
    if (Engine::RectTransform* background = _background.Get()) {
        background->GetTransform().SetLocalPosition(Engine::Vector3(_originPos, 0.0f));
    }
    // Sent even when the pad or the knob is unset, so a release always returns the control to
    // zero.
    SendValueToControl(Engine::Vector2(0.0f));
}

} // namespace Game
