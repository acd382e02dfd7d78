#pragma once
// The mouse as the front end reports it, written into the "<Mouse>" device (also named "<Pointer>"):
// "position" (pixels from the bottom-left), "delta" (pixels moved since the last sample), "scroll"
// (summed since the last sample) and the buttons "leftButton", "rightButton", "middleButton".
#include "engine/math/Vector.h"

namespace Engine {

class InputDevice;

enum class MouseButton { Left, Right, Middle };

class MouseState {
public:
    // Writes into the device, which must outlive it (the input system owns both).
    explicit MouseState(InputDevice& device) : _device(&device) {}

    // Where the pointer is, in screen pixels.
    void SetPosition(const Vector2& pixels);
    // Adds movement in pixels; the next sample reads the sum.
    void AddDelta(const Vector2& pixels);
    // Adds wheel movement; the next sample reads the sum.
    void AddScroll(const Vector2& amount);
    // A button went down or up.
    void SetButton(MouseButton button, bool down);
    // True while the button is held, as last reported (not sampled).
    bool IsButtonDown(MouseButton button) const;

private:
    InputDevice* _device;
};

} // namespace Engine
