/*
 * Passes key state to the device as 1 or 0 on x, and reads it back from the live value with
 * PressPoint.
 */
#include "engine/input/KeyboardState.h"

#include <glm/geometric.hpp>

#include "engine/input/InputDevice.h"

namespace Engine {

void KeyboardState::SetKey(Key key, bool down) {
    _device->WriteValue(KeyControlName(key), Vector2(down ? 1.0f : 0.0f, 0.0f));
}

bool KeyboardState::IsKeyDown(Key key) const {
    return glm::length(_device->ReadLiveValue(KeyControlName(key))) >= InputDevice::PressPoint;
}

} // namespace Engine
