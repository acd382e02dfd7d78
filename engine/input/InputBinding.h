#pragma once
// What an input action reads: one control path ({"path": "<Gamepad>/leftStick"}), or a 2-D composite of
// four button paths ({"up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a",
// "right": "<Keyboard>/d"}) whose value is (right - left, up - down), shortened to length 1 when longer.
// A composite may leave parts out.
#include <string>

namespace Engine {

class FieldVisitor;

struct InputBinding {
    std::string Path;
    std::string Up;
    std::string Down;
    std::string Left;
    std::string Right;

    // A binding to one control.
    static InputBinding Control(std::string path);
    // A 2-D composite of four buttons.
    static InputBinding Composite(std::string up, std::string down, std::string left, std::string right);
    // True when any composite part is set (Path is then ignored).
    bool IsComposite() const { return !Up.empty() || !Down.empty() || !Left.empty() || !Right.empty(); }

    void VisitFields(FieldVisitor& visitor);
};

} // namespace Engine
