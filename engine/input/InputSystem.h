#pragma once
// The input of one world: its devices and the once-per-frame sample that actions read.
//
// Frame schedule: in the FrontEnd phase the control writes that on-screen controls queued are applied
// to their devices, in the order queued; in the InputSample phase any writes queued meanwhile are
// applied, then every device is sampled. Between two samples reads see the same values, so a whole
// frame agrees on its input; writes show from the next sample on.
//
// Devices: "Keyboard" and "Mouse" (also "Pointer") are fed by the front end through GetKeyboard() and
// GetMouse(); any other device name ("Gamepad", "VirtualJoystick", ...) is a virtual device, made on
// first use, whose controls exist once written. Made for a world on first use; a new World drops it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/MouseState.h"
#include "engine/math/Vector.h"

namespace Engine {

class World;

class InputSystem {
public:
    // The input of the world, made (and hooked into its frame) on first use.
    static InputSystem& Of(World& world);
    // The input of the current world.
    static InputSystem& Current();
    // The input of the world if it was made, else null.
    static InputSystem* Find(const World& world);

    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Where the front end (or a test) reports keys and the mouse.
    KeyboardState& GetKeyboard() { return _keyboard; }
    MouseState& GetMouse() { return _mouse; }
    // The device of that name (case-insensitive; "Pointer" is the mouse), made when missing.
    InputDevice& GetDevice(std::string_view name);
    // The device of that name, or null.
    const InputDevice* FindDevice(std::string_view name) const;

    // Queues a write of the value to the control at the path, applied at the next FrontEnd or
    // InputSample phase. A malformed path is an error, logged once per path text: false.
    bool QueueControlWrite(std::string_view path, const Vector2& value);
    // Writes at once (the front end, tests). False (logged once) for a malformed path.
    bool WriteControl(std::string_view path, const Vector2& value);
    // The control as last sampled; null when its device or the control was never written.
    const InputControlSample* FindSample(const InputControlPath& path) const;
    // Frame count of the world at the last sample (0 before the first).
    std::uint64_t GetLastSampleFrame() const { return _lastSampleFrame; }

private:
    struct QueuedWrite {
        InputControlPath Path;
        Vector2 Value;
    };

    explicit InputSystem(World& world);
    std::optional<InputControlPath> ParseOrReport(std::string_view path);
    void Write(const InputControlPath& path, const Vector2& value);
    void ApplyQueuedWrites();
    void Sample();

    World* _world;
    std::vector<std::unique_ptr<InputDevice>> _devices;
    KeyboardState _keyboard;
    MouseState _mouse;
    std::vector<QueuedWrite> _queue;
    std::vector<std::string> _reportedPaths;
    std::uint64_t _lastSampleFrame = 0;
};

} // namespace Engine
