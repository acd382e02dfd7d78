#pragma once
// The keyboard as the front end reports it: key down and up events written into the "<Keyboard>"
// device (tests call it directly). Reads of actions see them from the next input sample on.
#include "engine/input/Key.h"

namespace Engine {

class InputDevice;

class KeyboardState {
public:
    // Writes into the device, which must outlive it (the input system owns both).
    explicit KeyboardState(InputDevice& device) : _device(&device) {}

    // A key went down or up; repeats of the same state are ignored.
    void SetKey(Key key, bool down);
    void Press(Key key) { SetKey(key, true); }
    void Release(Key key) { SetKey(key, false); }
    // True while the key is held, as last reported (not sampled).
    bool IsKeyDown(Key key) const;

private:
    InputDevice* _device;
};

} // namespace Engine
