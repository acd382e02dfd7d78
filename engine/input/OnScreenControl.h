#pragma once
// Base of on-screen controls (sticks, drag areas, buttons drawn by the UI): each writes its value to one
// control of a virtual device, named by its control path ("<VirtualJoystick>/stick"). Writes are queued
// and applied in order at the next frame's FrontEnd phase, so actions read them from that frame's
// sample. Deactivating the control writes zero, so a hidden stick never stays pushed. A malformed path
// is a content error, logged once; the control then writes nothing.
// Content field: "_controlPath".
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Engine {

class OnScreenControl : public Component {
    ENGINE_OBJECT_TYPE(OnScreenControl, "Engine.OnScreenControl", Component)
public:
    // The control written ("<VirtualJoystick>/stick").
    const std::string& GetControlPath() const { return _controlPath; }
    // Takes effect for the next value sent; a control that already sent one is zeroed first.
    void SetControlPath(std::string path);

    void VisitFields(FieldVisitor& visitor) override;

protected:
    OnScreenControl() = default;

    // Queues the value for the control.
    void SendValueToControl(const Vector2& value);
    void SendValueToControl(float value) { SendValueToControl(Vector2(value, 0.0f)); }
    // Queues zero for the control.
    void SendDefaultValueToControl() { SendValueToControl(Vector2(0.0f)); }

    // Subclasses that override these call the base first.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    std::string _controlPath;
    bool _sent = false;
};

} // namespace Engine
