#pragma once
// An observable value that can be a persisted member of a data block. Every SetValue stores the value
// and then raises EventValueChanged with it, also when it equals the old one; the constructor raises
// nothing. A failing handler leaves the value stored and reaches the caller of SetValue. Saving never
// follows a change: blocks are written at the application's pause, focus loss and quit.
//
// In a save file it is a record of two members holding the value twice (the field, then the
// property). Reading makes a new object, so no handler is carried over, and the second copy wins; a
// file holding fewer copies gives the zero value.
#include <utility>

#include "engine/events/Event.h"
#include "framework/data/DataFormat.h"

namespace VxFramework {

template <class T>
class DataValue {
public:
    DataValue() = default;
    explicit DataValue(T value) : _value(std::move(value)) {}
    // Handlers belong to one object: a value is moved, never copied.
    DataValue(const DataValue&) = delete;
    DataValue& operator=(const DataValue&) = delete;
    DataValue(DataValue&&) = default;
    DataValue& operator=(DataValue&&) = default;

    // The current value.
    const T& GetValue() const { return _value; }
    // Stores the value, then raises EventValueChanged with it (on every call, no comparison).
    void SetValue(T value) {
        _value = std::move(value);
        EventValueChanged.Raise(_value);
    }

    // Raised by SetValue with the new value; never saved.
    Engine::Event<T> EventValueChanged;

private:
    friend class VxFramework::DataAccess;

    template <class Archive>
    void Members(Archive& archive) {
        // The value goes in twice: once as the field, once as the property over it. The object is new
        // while it is read, so assigning the field directly is the same as assigning the property.
        archive(_value, _value);
    }

    T _value{};
};

} // namespace VxFramework
