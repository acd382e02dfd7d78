#pragma once
// A set of input actions, from content or built in code:
// {"type": "Engine.InputActionAsset", "fields": {"_actions": [
//     {"name": "Move", "type": "Value", "bindings": [{"path": "<VirtualJoystick>/stick"}]}, ...]}}
// The player's six actions are named by the constants below; AddPlayerDesktopBindings adds the desktop
// keyboard and mouse bindings to them (making any that are missing): Move WASD and the arrow keys, Look
// the mouse delta, Jump space, PickUp E, Use the left mouse button and F, Music M.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace Engine {

class InputActionAsset final : public Asset {
    ENGINE_OBJECT_TYPE(InputActionAsset, "Engine.InputActionAsset", Asset)
public:
    // Names of the player's actions.
    static constexpr std::string_view Move = "Move";
    static constexpr std::string_view Look = "Look";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view PickUp = "PickUp";
    static constexpr std::string_view Use = "Use";
    static constexpr std::string_view Music = "Music";

    InputActionAsset() = default;

    // The six player actions with the desktop bindings only (Move and Look are values, the rest buttons).
    static std::unique_ptr<InputActionAsset> MakePlayerDefaults();
    // Adds the desktop bindings to the player actions, making missing ones.
    void AddPlayerDesktopBindings();

    // The action of that exact name, or null; the pointer stays valid for the asset's life.
    InputAction* FindAction(std::string_view name) const;
    // Adds an action; a name already taken throws std::invalid_argument.
    InputAction& AddAction(std::string name, InputActionType type, std::vector<InputBinding> bindings = {});
    // Every action, in content (or adding) order.
    const std::vector<std::unique_ptr<InputAction>>& GetActions() const { return _actions; }
    // Enables or disables every action.
    void SetEnabled(bool enabled);

    void VisitFields(FieldVisitor& visitor) override;

private:
    struct ActionRecord {
        std::string Name;
        InputActionType Type = InputActionType::Button;
        std::vector<InputBinding> Bindings;

        void VisitFields(FieldVisitor& visitor);
    };

    // The records as the actions stand now (bindings added in code included).
    std::vector<ActionRecord> Records() const;

    std::vector<std::unique_ptr<InputAction>> _actions;
};

} // namespace Engine
