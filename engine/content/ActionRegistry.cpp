/*
 * Keeps a table of named actions per type and finds the one that fits a target. The table is made
 * on first use with the built-in actions already in it, and both registering and finding go
 * through it, so a later registration can replace a built-in. Find walks from the given type up
 * through its bases, so a derived type's action hides a base's action of the same name.
 */
#include "engine/content/ActionRegistry.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

const Variant& ActionArgument::Value() const {
    static const Variant s_none;
    if (!_constant.IsNone()) {
        return _constant;
    }
    return _eventArguments.empty() ? s_none : _eventArguments.front();
}

ActionRegistry::Table& ActionRegistry::Actions() {
    static Table s_actions = [] {
        Table table;
        auto add = [&table](const TypeInfo& type, std::string name, VariantKind parameter,
                            std::function<void(Object&, const ActionArgument&)> run) {
            table[&type][name] = ActionInfo{name, parameter, std::move(run)};
        };
        add(SceneObject::StaticType(), "SetActive", VariantKind::Bool,
            [](Object& target, const ActionArgument& argument) {
                // The cast is unchecked: the target must be of the type the action was registered
                // for or one derived from it, which a lookup by the target's own type gives.
                static_cast<SceneObject&>(target).SetActive(argument.Value().AsBool());
            });
        add(Component::StaticType(), "SetEnabled", VariantKind::Bool,
            [](Object& target, const ActionArgument& argument) {
                static_cast<Component&>(target).SetEnabled(argument.Value().AsBool());
            });
        return table;
    }();
    return s_actions;
}

void ActionRegistry::RegisterAction(const TypeInfo& type, std::string_view name, VariantKind parameter,
                                    std::function<void(Object&, const ActionArgument&)> action) {
    const std::string key(name);
    // std::map keeps its entries in place, so pointers returned by Find stay valid, but
    // registering a name again changes what they point to.
    Actions()[&type][key] = ActionInfo{key, parameter, std::move(action)};
}

const ActionInfo* ActionRegistry::Find(const TypeInfo& type, std::string_view name) {
    const Table& actions = Actions();
    for (const TypeInfo* current = &type; current != nullptr; current = current->Base) {
        auto forType = actions.find(current);
        if (forType == actions.end()) {
            continue;
        }
        auto action = forType->second.find(name);
        if (action != forType->second.end()) {
            return &action->second;
        }
    }
    return nullptr;
}

} // namespace Engine
