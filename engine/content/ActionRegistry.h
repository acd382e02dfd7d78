#pragma once
// Actions that designer-bound UI event listeners may name. A type registers its actions beside its
// field visitor (in its layer's registration function); a listener's action is looked up on the
// target's type, then on its bases. Built in: SceneObject "SetActive"(bool) and Component
// "SetEnabled"(bool). Main thread only.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/Variant.h"

namespace Engine {

struct TypeInfo;

// What an action receives.
class ActionArgument {
public:
    ActionArgument(const Variant& constant, std::span<const Variant> eventArguments)
        : _constant(constant), _eventArguments(eventArguments) {}

    // The listener's constant when one is authored, else the event's first argument, else none.
    const Variant& Value() const;
    // The listener's authored constant (none when not authored).
    const Variant& Constant() const { return _constant; }
    // The event's arguments, as far as a variant holds their kinds (none otherwise).
    std::span<const Variant> EventArguments() const { return _eventArguments; }

private:
    const Variant& _constant;
    std::span<const Variant> _eventArguments;
};

struct ActionInfo {
    std::string Name;
    // The kind of argument it takes (None: no argument); loading checks authored constants.
    VariantKind Parameter = VariantKind::None;
    std::function<void(Object& target, const ActionArgument& argument)> Run;
};

class ActionRegistry {
public:
    // Registers (or replaces) the action name of T; action(T& target, const ActionArgument&).
    template <class T, class F>
    static void Register(std::string_view name, VariantKind parameter, F action) {
        RegisterAction(T::StaticType(), name, parameter,
                       [action = std::move(action)](Object& target, const ActionArgument& argument) {
                           action(static_cast<T&>(target), argument);
                       });
    }
    // An action without an argument.
    template <class T, class F>
    static void Register(std::string_view name, F action) {
        Register<T>(name, VariantKind::None, std::move(action));
    }
    static void RegisterAction(const TypeInfo& type, std::string_view name, VariantKind parameter,
                               std::function<void(Object&, const ActionArgument&)> action);
    // The action registered by type or its nearest base under name; null when none.
    static const ActionInfo* Find(const TypeInfo& type, std::string_view name);

private:
    using Table = std::map<const TypeInfo*, std::map<std::string, ActionInfo, std::less<>>>;
    static Table& Actions();
};

} // namespace Engine
