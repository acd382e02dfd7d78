/*
 * Feeds a button control from pointer presses and releases, and stores the control's path under a
 * key of its own. Failures while the base enables or disables the control end up as warnings in
 * the log.
 */
#include "game/common/ControlGuiOnScreenButton.h"

#include <exception>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/log/Log.h"

namespace Game {

void ControlGuiOnScreenButton::VisitFields(Engine::FieldVisitor& visitor) {
    // Component's fields only: the base would visit the path a second time under "_controlPath".
    Component::VisitFields(visitor);
    // The visitor works on a local copy, which goes back through SetControlPath only when loading;
    // any other visit leaves the control's path untouched.
    std::string path = GetControlPath();
    Engine::VisitField(visitor, "m_ControlPath", path);
    if (visitor.IsLoading()) {
        SetControlPath(std::move(path));
    }
}

void ControlGuiOnScreenButton::OnActivate() {
    // Absorbs only exceptions derived from std::exception; anything else thrown still reaches the
    // caller.
    try {
        OnScreenControl::OnActivate();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("ControlGuiOnScreenButton: enabling the control failed: ") +
                             error.what());
    }
}

void ControlGuiOnScreenButton::OnDeactivate() {
    try {
        OnScreenControl::OnDeactivate();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("ControlGuiOnScreenButton: disabling the control failed: ") +
                             error.what());
    }
}

void ControlGuiOnScreenButton::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    SendValueToControl(1.0f);
}

void ControlGuiOnScreenButton::OnPointerUp(Engine::PointerEventData& eventData) {
    (void)eventData;
    SendValueToControl(0.0f);
}

} // namespace Game
