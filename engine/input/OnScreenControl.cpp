#include "engine/input/OnScreenControl.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"

namespace Engine {

void OnScreenControl::SetControlPath(std::string path) {
    if (path == _controlPath) {
        return;
    }
    if (_sent) {
        SendDefaultValueToControl();
    }
    _controlPath = std::move(path);
    _sent = false;
}

void OnScreenControl::SendValueToControl(const Vector2& value) {
    if (InputSystem::Of(GetWorld()).QueueControlWrite(_controlPath, value)) {
        _sent = true;
    }
}

void OnScreenControl::OnActivate() {
    // A bad path is reported when the control comes up, not first when it is touched; an empty one
    // may still be set in code after the component is added.
    if (!_controlPath.empty() && !InputControlPath::Parse(_controlPath)) {
        InputSystem::Of(GetWorld()).QueueControlWrite(_controlPath, Vector2(0.0f));
    }
}

void OnScreenControl::OnDeactivate() {
    if (_sent) {
        SendDefaultValueToControl();
        _sent = false;
    }
}

void OnScreenControl::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_controlPath", _controlPath);
}

} // namespace Engine
