/*
 * Bindings are parsed once when added and evaluated afresh at each read, so an action stores no
 * input state of its own. ReadBindings turns the current world's samples into one state per
 * binding, and the public readers reduce that list to a single value or a yes or no. Reads within
 * a frame therefore agree as long as the system's samples and the action's enabled flag do not
 * change.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

// Empty text is a part left unbound and gives no error; only text that fails to parse is logged.
std::optional<InputControlPath> ParseBindingPath(const std::string& action, const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<InputControlPath> path = InputControlPath::Parse(text);
    if (!path) {
        Log::Error("Input action \"" + action + "\": \"" + text +
                   "\" is not a control path (\"<Device>/control\"); the binding reads nothing");
    }
    return path;
}

} // namespace

InputAction::InputAction(std::string name, InputActionType type, std::vector<InputBinding> bindings)
    : _name(std::move(name)), _type(type) {
    for (const InputBinding& binding : bindings) {
        AddBinding(binding);
    }
}

// _bindings keeps the original text and _resolved the parsed form; both grow together, so an index
// means the same binding in each.
void InputAction::AddBinding(const InputBinding& binding) {
    _bindings.push_back(binding);
    Resolve(binding);
}

void InputAction::Resolve(const InputBinding& binding) {
    // The slot is added even if no path parses, and such a binding then reads as zero.
    ResolvedBinding& resolved = _resolved.emplace_back();
    resolved.Composite = binding.IsComposite();
    if (resolved.Composite) {
        // ReadBindings relies on this order of indexes: up, down, left, right.
        resolved.Paths[0] = ParseBindingPath(_name, binding.Up);
        resolved.Paths[1] = ParseBindingPath(_name, binding.Down);
        resolved.Paths[2] = ParseBindingPath(_name, binding.Left);
        resolved.Paths[3] = ParseBindingPath(_name, binding.Right);
    } else {
        resolved.Paths[0] = ParseBindingPath(_name, binding.Path);
    }
}

// The list is empty when the action is disabled or there is no current world or input system,
// which the readers turn into zero and false.
std::vector<InputAction::BindingState> InputAction::ReadBindings() const {
    std::vector<BindingState> states;
    const World* world = World::CurrentOrNull();
    const InputSystem* system = world != nullptr ? InputSystem::Find(*world) : nullptr;
    if (!_enabled || system == nullptr) {
        return states;
    }
    const auto sampleOf = [system](const std::optional<InputControlPath>& path) -> const InputControlSample* {
        return path ? system->FindSample(*path) : nullptr;
    };
    for (const ResolvedBinding& binding : _resolved) {
        BindingState state;
        const int partCount = binding.Composite ? 4 : 1;
        float parts[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (int i = 0; i < partCount; ++i) {
            const InputControlSample* sample = sampleOf(binding.Paths[i]);
            if (sample == nullptr) {
                continue;
            }
            if (binding.Composite) {
                // Each part counts by its strength alone; its direction comes from its slot.
                parts[i] = glm::length(sample->Value);
            } else {
                state.Value = sample->Value;
            }
            state.IsPressed = state.IsPressed || sample->IsPressed;
            // Held throughout means down at the previous sample, down now, and no release between.
            // A quick release and new press in one frame fails this test and so still counts as a
            // press.
            state.HeldThroughout = state.HeldThroughout || (sample->WasPressedBefore && sample->IsPressed &&
                                                            sample->ReleaseCount == 0);
            state.Pressed = state.Pressed || sample->PressCount > 0;
            state.Released = state.Released || sample->ReleaseCount > 0;
        }
        if (binding.Composite) {
            // Opposite parts cancel, so left and right together give x = 0 while the binding still
            // counts as pressed.
            state.Value = Vector2(parts[3] - parts[2], parts[0] - parts[1]);
            const float length = glm::length(state.Value);
            // Only values longer than 1 are scaled: up with right gives (1, 1), length 1.414, and
            // becomes (0.707, 0.707). Shorter values keep their strength.
            if (length > 1.0f) {
                state.Value /= length;
            }
        }
        states.push_back(state);
    }
    return states;
}

Vector2 InputAction::ReadVector2() const {
    Vector2 best(0.0f);
    float bestLength = 0.0f;
    for (const BindingState& state : ReadBindings()) {
        const float length = glm::length(state.Value);
        // The strict comparison keeps the earlier binding on a tie and leaves zero when nothing is
        // active.
        if (length > bestLength) {
            best = state.Value;
            bestLength = length;
        }
    }
    return best;
}

template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    return ReadVector2();
}

template <>
float InputAction::ReadValue<float>() const {
    return ReadFloat();
}

bool InputAction::IsPressed() const {
    const std::vector<BindingState> states = ReadBindings();
    return std::any_of(states.begin(), states.end(), [](const BindingState& s) { return s.IsPressed; });
}

// The held check spans all bindings: with one key already down, pressing a second key of the same
// action is no new press.
bool InputAction::WasPressedThisFrame() const {
    const std::vector<BindingState> states = ReadBindings();
    const bool held =
        std::any_of(states.begin(), states.end(), [](const BindingState& s) { return s.HeldThroughout; });
    return !held &&
           std::any_of(states.begin(), states.end(), [](const BindingState& s) { return s.Pressed; });
}

// Likewise, letting go of one key reports no release while another binding was held for the whole
// frame.
bool InputAction::WasReleasedThisFrame() const {
    const std::vector<BindingState> states = ReadBindings();
    const bool held =
        std::any_of(states.begin(), states.end(), [](const BindingState& s) { return s.HeldThroughout; });
    return !held &&
           std::any_of(states.begin(), states.end(), [](const BindingState& s) { return s.Released; });
}

} // namespace Engine
