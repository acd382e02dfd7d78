/*
 * Passes mouse reports to the device: position and buttons replace the live value, while movement
 * and scroll add to it until the next sample. Button reads use the live value, so they can differ
 * from what actions see in the same frame.
 */
#include "engine/input/MouseState.h"

#include <string_view>

#include <glm/geometric.hpp>

#include "engine/input/InputDevice.h"

namespace Engine {
namespace {

std::string_view ButtonControl(MouseButton button) {
    switch (button) {
    case MouseButton::Left:
        return "leftButton";
    case MouseButton::Right:
        return "rightButton";
    case MouseButton::Middle:
        return "middleButton";
    }
    // Reached only by a value outside the enumerators, which is treated as the left button.
    return "leftButton";
}

} // namespace

void MouseState::SetPosition(const Vector2& pixels) {
    _device->WriteValue("position", pixels);
}

void MouseState::AddDelta(const Vector2& pixels) {
    _device->AddDelta("delta", pixels);
}

void MouseState::AddScroll(const Vector2& amount) {
    _device->AddDelta("scroll", amount);
}

void MouseState::SetButton(MouseButton button, bool down) {
    _device->WriteValue(ButtonControl(button), Vector2(down ? 1.0f : 0.0f, 0.0f));
}

bool MouseState::IsButtonDown(MouseButton button) const {
    return glm::length(_device->ReadLiveValue(ButtonControl(button))) >= InputDevice::PressPoint;
}

} // namespace Engine
