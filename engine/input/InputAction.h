#pragma once
// A named input of the game (Move, Jump, ...) read from its bindings as the current world's input
// system last sampled them (once per frame, in the InputSample phase).
//
// Value: the binding with the longest value wins (the first on a tie): ReadVector2, or ReadFloat for
// one-axis controls (their x). Buttons: the action is pressed while any binding is (value length at
// least InputDevice::PressPoint); it was pressed (released) this frame when a binding was pressed
// (released) since the previous sample, unless another binding held it pressed throughout. A press and
// a release inside one frame read as both. A disabled action, or one read before any sample, reads
// zero and not pressed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControlPath.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class InputActionType { Value, Button };

class InputAction {
public:
    // Malformed binding paths are content errors, logged here; such a binding (or part) reads nothing.
    InputAction(std::string name, InputActionType type, std::vector<InputBinding> bindings = {});

    // The name, its kind, and its bindings in the order given.
    const std::string& GetName() const { return _name; }
    InputActionType GetType() const { return _type; }
    const std::vector<InputBinding>& GetBindings() const { return _bindings; }
    // Adds a binding, read from the next read on.
    void AddBinding(const InputBinding& binding);

    // New actions are enabled.
    bool IsEnabled() const { return _enabled; }
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }

    // The value as a 2-D vector (a button reads (1, 0) while held).
    Vector2 ReadVector2() const;
    // The value's x (one-axis controls and buttons write x).
    float ReadFloat() const { return ReadVector2().x; }
    // ReadVector2 or ReadFloat by type: ReadValue<Vector2>(), ReadValue<float>().
    template <class T>
    T ReadValue() const;

    // Held at the last sample.
    bool IsPressed() const;
    // Pressed (released) since the sample before (see the header comment).
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

private:
    struct ResolvedBinding {
        bool Composite = false;
        // One path, or the parts up, down, left, right; none where the text was empty or malformed.
        std::optional<InputControlPath> Paths[4];
    };
    struct BindingState {
        Vector2 Value{0.0f};
        bool IsPressed = false;
        bool HeldThroughout = false;
        bool Pressed = false;
        bool Released = false;
    };

    void Resolve(const InputBinding& binding);
    std::vector<BindingState> ReadBindings() const;

    std::string _name;
    InputActionType _type;
    std::vector<InputBinding> _bindings;
    std::vector<ResolvedBinding> _resolved;
    bool _enabled = true;
};

template <>
Vector2 InputAction::ReadValue<Vector2>() const;
template <>
float InputAction::ReadValue<float>() const;

} // namespace Engine

ENGINE_ENUM(Engine::InputActionType, "InputActionType", "Engine.InputActionType",
            {{"Value", 0}, {"Button", 1}})
