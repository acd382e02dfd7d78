#pragma once
// A designer-bindable event with 0 to 2 arguments. Designer listeners (a target, an action the
// target's type registered with ActionRegistry, an optional constant argument) come from content
// and run first, in authored order; then run-time listeners run in the order they were added.
// Multicast rules: Invoke runs both lists as they stood when it began; a listener added twice runs
// twice; RemoveListener drops the last equal one; nothing is caught (a failing listener ends the
// invoke and its error reaches the invoker). A designer listener whose target is destroyed is
// skipped, as is a run-time listener whose owner was freed. Components list it in VisitFields like
// any field: VisitField(visitor, "_onClick", _onClick). Content form:
// "_onClick": {"listeners": [{"target": {"ref": 3}, "action": "SetActive", "argument": false}]}.
// Without an authored argument an action receives the event's own first argument.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/content/Variant.h"
#include "engine/core/Handle.h"
#include "engine/events/Delegate.h"

namespace Engine {

class FieldVisitor;

// One designer-bound listener.
struct DesignerListener {
    Handle<Object> Target;
    std::string Action;
    // None when not authored.
    Variant Argument;
};

class UiEventBase {
public:
    // The designer listeners, in authored order.
    const std::vector<DesignerListener>& GetDesignerListeners() const;
    // Reads or writes {"listeners": [...]}. Loading checks each action against its target's type and
    // its argument against the action's parameter; a mismatch is a content error naming the field.
    void VisitFields(FieldVisitor& visitor);

protected:
    explicit UiEventBase(std::size_t arity) : _arity(arity) {}
    // Runs the listeners whose target is alive and whose action is registered.
    static void InvokeDesigner(const std::vector<DesignerListener>& listeners,
                               std::span<const Variant> arguments);

    std::shared_ptr<const std::vector<DesignerListener>> _designer;

private:
    void Check(FieldVisitor& visitor, DesignerListener& listener) const;

    std::size_t _arity;
};

namespace Detail {
// An event argument as a variant: bools, numbers, enumerations (as ints), strings and engine objects
// (pointers or references); anything else gives none.
template <class T>
Variant ToVariant(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return Variant(value);
    } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
        return Variant(static_cast<std::int32_t>(value));
    } else if constexpr (std::is_floating_point_v<U>) {
        return Variant(static_cast<float>(value));
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return Variant(std::string(std::string_view(value)));
    } else if constexpr (std::is_pointer_v<U> &&
                         std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<U>>>) {
        return Variant(const_cast<Object*>(static_cast<const Object*>(value)));
    } else if constexpr (std::is_base_of_v<Object, U>) {
        return Variant(const_cast<Object*>(static_cast<const Object*>(&value)));
    } else {
        return Variant();
    }
}
} // namespace Detail

template <class... Args>
class UiEvent : public UiEventBase {
    static_assert(sizeof...(Args) <= 2, "a UI event takes at most two arguments");

public:
    using Listener = Delegate<Args...>;

    UiEvent() : UiEventBase(sizeof...(Args)) {}

    // Adds a run-time listener after the others.
    void AddListener(Listener listener) {
        auto list = _runtime ? std::make_shared<std::vector<Listener>>(*_runtime)
                             : std::make_shared<std::vector<Listener>>();
        list->push_back(std::move(listener));
        _runtime = std::move(list);
    }
    // Drops the last equal run-time listener; a missing one changes nothing.
    void RemoveListener(const Listener& listener) {
        if (!_runtime) {
            return;
        }
        for (std::size_t i = _runtime->size(); i-- > 0;) {
            if ((*_runtime)[i] == listener) {
                auto list = std::make_shared<std::vector<Listener>>(*_runtime);
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                _runtime = std::move(list);
                return;
            }
        }
    }
    // Drops every run-time listener; designer listeners stay.
    void RemoveAllListeners() { _runtime.reset(); }
    std::size_t RuntimeListenerCount() const { return _runtime ? _runtime->size() : 0; }

    // Runs the designer listeners, then the run-time listeners, as both lists stood at the call.
    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<DesignerListener>> designer = _designer;
        const std::shared_ptr<const std::vector<Listener>> runtime = _runtime;
        if (designer && !designer->empty()) {
            const std::array<Variant, sizeof...(Args)> values{Detail::ToVariant(args)...};
            InvokeDesigner(*designer, values);
        }
        if (runtime) {
            for (const Listener& listener : *runtime) {
                if (!listener.IsOwnerFreed()) {
                    listener(args...);
                }
            }
        }
    }

private:
    std::shared_ptr<const std::vector<Listener>> _runtime;
};

} // namespace Engine
