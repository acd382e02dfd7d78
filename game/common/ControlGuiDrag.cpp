/*
 * Pointer events only store a scaled movement and set a flag; OnFrame does the sending. Each event
 * overwrites the stored value instead of adding to it.
 */
#include "game/common/ControlGuiDrag.h"

#include <exception>
#include <string>

#include <glm/geometric.hpp>

#include "engine/camera/Screen.h"
#include "engine/content/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/ui/PointerEventData.h"

namespace Game {

namespace {

// Below this squared length the stored value counts as zero.
constexpr float ZeroSquaredLength = 1e-10f;

} // namespace

void ControlGuiDrag::VisitFields(Engine::FieldVisitor& visitor) {
    OnScreenControl::VisitFields(visitor);
    Engine::VisitField(visitor, "_multiple", _multiple);
}

void ControlGuiDrag::OnActivate() {
    try {
        OnScreenControl::OnActivate();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("ControlGuiDrag: enabling the control failed: ") + error.what());
    }
}

void ControlGuiDrag::OnDeactivate() {
    try {
        OnScreenControl::OnDeactivate();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("ControlGuiDrag: disabling the control failed: ") + error.what());
    }
}

void ControlGuiDrag::OnPointerDown(Engine::PointerEventData& eventData) {
    StoreMovement(eventData.Delta);
}

void ControlGuiDrag::OnDrag(Engine::PointerEventData& eventData) {
    StoreMovement(eventData.Delta);
}

void ControlGuiDrag::OnPointerUp(Engine::PointerEventData& eventData) {
    (void)eventData;
    // Replaces a movement still waiting to be sent, so the next frame sends zero.
    _inputValue = Engine::Vector2(0.0f);
    _inputValueChanged = true;
}

void ControlGuiDrag::StoreMovement(const Engine::Vector2& pixels) {
    // At a density of 200 and a gain of 2, a move of 50 pixels is stored as 50 / 200 * 2 = 0.5.
    _inputValue = pixels / Engine::Screen::DpiOrFallback() * _multiple;
    _inputValueChanged = true;
}

void ControlGuiDrag::OnFrame() {
    if (!_inputValueChanged) {
        return;
    }
    SendValueToControl(_inputValue);
    // The flag stays set after a nonzero send so that zero follows. With 0.5 stored and no further
    // events, the first frame sends 0.5, the second sends 0 and clears the flag, and the third
    // sends nothing.
    if (glm::dot(_inputValue, _inputValue) < ZeroSquaredLength) {
        _inputValueChanged = false;
    } else {
        _inputValue = Engine::Vector2(0.0f);
    }
}

} // namespace Game
