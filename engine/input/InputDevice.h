#pragma once
// One input device (the keyboard, the mouse, or a virtual device that on-screen controls write): named
// controls, each a Vector2 value (buttons and axes use x). Writes change the live value at once; Sample
// (once per frame, in the InputSample phase) latches what reads see for the frame, so every reader of a
// frame sees the same input. A control counts as pressed while its value's length is at least
// PressPoint; presses and releases between two samples are counted, so a press and a release inside one
// frame still read as pressed this frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Engine {

// A control as the last sample saw it.
struct InputControlSample {
    Vector2 Value{0.0f};
    // Pressed at this sample, and at the one before.
    bool IsPressed = false;
    bool WasPressedBefore = false;
    // Press and release transitions between the previous sample and this one.
    int PressCount = 0;
    int ReleaseCount = 0;
};

class InputDevice {
public:
    // Value length from which a control counts as pressed.
    static constexpr float PressPoint = 0.5f;

    // The name as given ("Keyboard", "VirtualJoystick").
    explicit InputDevice(std::string name) : _name(std::move(name)) {}

    // The name the device was made with.
    const std::string& GetName() const { return _name; }
    // Sets a control's live value (the control is made on first write); crossing PressPoint counts a
    // press or a release.
    void WriteValue(std::string_view control, const Vector2& value);
    // Adds to a delta control (mouse movement, scroll): the next sample reads the sum since the
    // previous one, and the live value goes back to zero.
    void AddDelta(std::string_view control, const Vector2& delta);
    // The live value (zero for a control never written).
    Vector2 ReadLiveValue(std::string_view control) const;
    // The control at the last sample; null for a control never written.
    const InputControlSample* FindSample(std::string_view control) const;
    // Latches every control for the frame.
    void Sample();

private:
    struct Control {
        std::string Key;
        Vector2 Live{0.0f};
        bool IsDelta = false;
        bool LivePressed = false;
        int Presses = 0;
        int Releases = 0;
        InputControlSample Sampled;
    };

    Control& GetOrAdd(std::string_view control, bool isDelta);
    const Control* Find(std::string_view control) const;

    std::string _name;
    std::vector<Control> _controls;
};

} // namespace Engine
