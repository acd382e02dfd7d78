#pragma once
// An observable value: every assignment stores the value, then raises EventValueChanged with it,
// also when it equals the old one. The constructor raises nothing. A failing handler leaves the value
// stored and reaches the assigner. Designer data fills the value through the field visitor.
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/events/Event.h"

namespace VxFramework {

template <class T>
class VxValue {
public:
    VxValue() = default;
    explicit VxValue(T defaultValue) : _value(std::move(defaultValue)) {}

    const T& GetValue() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        EventValueChanged.Raise(_value);
    }

    Engine::Event<T> EventValueChanged;

    void VisitFields(Engine::FieldVisitor& visitor) { Engine::VisitField(visitor, "_value", _value); }

private:
    T _value{};
};

} // namespace VxFramework
