/*
 * An asset owns a list of uniquely named actions, filled in code through AddAction or from stored
 * records through VisitFields. Both routes end in AddAction, so the unique-name rule is kept in
 * one place and binding paths are parsed the same way. Saving works on plain record copies, which
 * carry name, type and bindings but not the enabled state.
 */
#include "engine/input/InputActionAsset.h"

#include <stdexcept>

#include "engine/content/FieldVisitor.h"

namespace Engine {

// These strings are the field names handed to the visitor, so changing one affects how stored
// records match.
void InputActionAsset::ActionRecord::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "name", Name);
    VisitField(visitor, "type", Type);
    VisitField(visitor, "bindings", Bindings);
}

std::unique_ptr<InputActionAsset> InputActionAsset::MakePlayerDefaults() {
    auto asset = std::make_unique<InputActionAsset>();
    asset->AddPlayerDesktopBindings();
    return asset;
}

// Actions already present are reused with their own type and gain the bindings. Nothing checks for
// repeats, so a second call adds each binding again.
void InputActionAsset::AddPlayerDesktopBindings() {
    const auto action = [this](std::string_view name, InputActionType type) -> InputAction& {
        InputAction* found = FindAction(name);
        return found != nullptr ? *found : AddAction(std::string(name), type);
    };
    InputAction& move = action(Move, InputActionType::Value);
    move.AddBinding(InputBinding::Composite("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d"));
    move.AddBinding(InputBinding::Composite("<Keyboard>/upArrow", "<Keyboard>/downArrow",
                                            "<Keyboard>/leftArrow", "<Keyboard>/rightArrow"));
    action(Look, InputActionType::Value).AddBinding(InputBinding::Control("<Mouse>/delta"));
    action(Jump, InputActionType::Button).AddBinding(InputBinding::Control("<Keyboard>/space"));
    action(PickUp, InputActionType::Button).AddBinding(InputBinding::Control("<Keyboard>/e"));
    InputAction& use = action(Use, InputActionType::Button);
    use.AddBinding(InputBinding::Control("<Mouse>/leftButton"));
    use.AddBinding(InputBinding::Control("<Keyboard>/f"));
    action(Music, InputActionType::Button).AddBinding(InputBinding::Control("<Keyboard>/m"));
}

// The match is exact and case-sensitive. The pointer survives later additions, because each action
// has its own heap allocation, but not a load, which replaces them all.
InputAction* InputActionAsset::FindAction(std::string_view name) const {
    for (const auto& action : _actions) {
        if (action->GetName() == name) {
            return action.get();
        }
    }
    return nullptr;
}

InputAction& InputActionAsset::AddAction(std::string name, InputActionType type,
                                         std::vector<InputBinding> bindings) {
    // A duplicate name throws before anything is changed.
    if (FindAction(name) != nullptr) {
        throw std::invalid_argument("InputActionAsset::AddAction: \"" + name + "\" exists already");
    }
    _actions.push_back(std::make_unique<InputAction>(std::move(name), type, std::move(bindings)));
    return *_actions.back();
}

// This reaches only the actions present now; one added afterwards starts enabled.
void InputActionAsset::SetEnabled(bool enabled) {
    for (const auto& action : _actions) {
        if (enabled) {
            action->Enable();
        } else {
            action->Disable();
        }
    }
}

std::vector<InputActionAsset::ActionRecord> InputActionAsset::Records() const {
    std::vector<ActionRecord> records;
    for (const auto& action : _actions) {
        records.push_back({action->GetName(), action->GetType(), action->GetBindings()});
    }
    return records;
}

// Saving and loading share the first two statements: the visitor reads the records when saving and
// fills them when loading, and only a load goes on to rebuild the actions.
void InputActionAsset::VisitFields(FieldVisitor& visitor) {
    std::vector<ActionRecord> records = Records();
    VisitField(visitor, "_actions", records);
    if (!visitor.IsLoading()) {
        return;
    }
    // Pointers and references to the old actions end here, so they must be looked up again after a
    // load.
    _actions.clear();
    for (std::size_t i = 0; i < records.size(); ++i) {
        ActionRecord& record = records[i];
        // Testing the name first keeps AddAction from throwing on bad content. For Move, Jump,
        // Move, entry 2 is reported and left out while the first Move stays.
        if (record.Name.empty() || FindAction(record.Name) != nullptr) {
            visitor.ReportError("_actions", "entry " + std::to_string(i) + " needs a name of its own (\"" +
                                                record.Name + "\"); left out");
            continue;
        }
        AddAction(std::move(record.Name), record.Type, std::move(record.Bindings));
    }
}

} // namespace Engine
