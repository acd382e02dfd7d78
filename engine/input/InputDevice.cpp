/*
 * Keeps a list of named controls, each with a live side that writes change and a sampled side that
 * readers see. WriteValue sets a value and counts press and release edges as they happen, while
 * AddDelta only sums. Sample copies the live side across and then resets the edge counts and the
 * sums, so it must run once per frame, after that frame's writes.
 */
#include "engine/input/InputDevice.h"

#include <glm/geometric.hpp>

#include "engine/input/InputControlPath.h"

namespace Engine {

// isDelta counts only when the control is made, so the first kind of write fixes how Sample treats
// it. Adding a control can move the others in memory, so references and sample pointers must not
// be kept across it.
InputDevice::Control& InputDevice::GetOrAdd(std::string_view control, bool isDelta) {
    const std::string key = InputNameKey(control);
    for (Control& existing : _controls) {
        if (existing.Key == key) {
            return existing;
        }
    }
    Control& added = _controls.emplace_back();
    added.Key = key;
    added.IsDelta = isDelta;
    return added;
}

const InputDevice::Control* InputDevice::Find(std::string_view control) const {
    const std::string key = InputNameKey(control);
    for (const Control& existing : _controls) {
        if (existing.Key == key) {
            return &existing;
        }
    }
    return nullptr;
}

void InputDevice::WriteValue(std::string_view control, const Vector2& value) {
    Control& target = GetOrAdd(control, false);
    target.Live = value;
    const bool pressed = glm::length(value) >= PressPoint;
    if (pressed && !target.LivePressed) {
        ++target.Presses;
    } else if (!pressed && target.LivePressed) {
        ++target.Releases;
    }
    target.LivePressed = pressed;
}

void InputDevice::AddDelta(std::string_view control, const Vector2& delta) {
    GetOrAdd(control, true).Live += delta;
}

Vector2 InputDevice::ReadLiveValue(std::string_view control) const {
    const Control* found = Find(control);
    return found != nullptr ? found->Live : Vector2(0.0f);
}

const InputControlSample* InputDevice::FindSample(std::string_view control) const {
    const Control* found = Find(control);
    return found != nullptr ? &found->Sampled : nullptr;
}

void InputDevice::Sample() {
    for (Control& control : _controls) {
        InputControlSample& sample = control.Sampled;
        const bool before = sample.IsPressed;
        sample.WasPressedBefore = before;
        sample.Value = control.Live;
        if (control.IsDelta) {
            // A delta has no press events of its own: it is pressed for the frames its sum is large.
            sample.IsPressed = glm::length(control.Live) >= PressPoint;
            sample.PressCount = !before && sample.IsPressed ? 1 : 0;
            sample.ReleaseCount = before && !sample.IsPressed ? 1 : 0;
            control.Live = Vector2(0.0f);
        } else {
            // Writing 1 and then 0 between two samples gives IsPressed false with PressCount 1 and
            // ReleaseCount 1, so a quick tap still shows.
            sample.IsPressed = control.LivePressed;
            sample.PressCount = control.Presses;
            sample.ReleaseCount = control.Releases;
        }
        control.Presses = 0;
        control.Releases = 0;
    }
}

} // namespace Engine
