#pragma once
// Names one control of one input device: "<Device>/control", e.g. "<Keyboard>/space",
// "<Mouse>/delta", "<Gamepad>/leftStick", "<VirtualJoystick>/stick". Device and control names are
// letters, digits and underscores, matched without regard to ASCII case. "<Pointer>" names the mouse,
// the desktop's one pointer.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct InputControlPath {
    // Lower-cased device name ("keyboard"; "pointer" is read as "mouse").
    std::string Device;
    // Lower-cased control name ("leftstick").
    std::string Control;

    // The path, or none when the text is not of the form above.
    static std::optional<InputControlPath> Parse(std::string_view text);
    // "<device>/control" in the stored (lower-case) spelling.
    std::string ToString() const;
    bool operator==(const InputControlPath& other) const = default;
};

// The name lower-cased (ASCII only), as devices and controls are matched.
std::string InputNameKey(std::string_view name);

} // namespace Engine
