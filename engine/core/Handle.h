#pragma once
// A reference to an engine object that reads as absent once the object is destroyed. Comparing a
// dead handle with none gives true; dereferencing it throws DeadHandleError in every build type.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace Engine {

class DeadHandleError : public std::runtime_error {
public:
    explicit DeadHandleError(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // T may be an interface: the id comes from the object the pointer belongs to.
    Handle(T* object) : _pointer(object) {
        if (object != nullptr) {
            _id = ToObject(object)->GetId();
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : _id(other.GetId()), _pointer(other.GetUnchecked()) {}

    bool IsAlive() const { return _id != 0 && ObjectRegistry::IsAlive(_id); }
    explicit operator bool() const { return IsAlive(); }

    // Null when absent or destroyed.
    T* Get() const { return IsAlive() ? _pointer : nullptr; }
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }

    ObjectId GetId() const { return _id; }
    // The pointer as stored, without a liveness test; only for the engine's own bookkeeping.
    T* GetUnchecked() const { return _pointer; }

    // Dead handles are all equal to none and to each other, as absent references are.
    friend bool operator==(const Handle& a, const Handle& b) {
        const bool aliveA = a.IsAlive();
        const bool aliveB = b.IsAlive();
        if (!aliveA || !aliveB) {
            return aliveA == aliveB;
        }
        return a._id == b._id;
    }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a.IsAlive(); }

    template <class U>
    Handle<U> As() const {
        T* object = Get();
        return Handle<U>(object != nullptr ? dynamic_cast<U*>(object) : nullptr);
    }

private:
    static const Object* ToObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }

    T* Checked() const {
        if (!IsAlive()) {
            throw DeadHandleError(_id == 0 ? "dereferenced an empty handle"
                                           : "dereferenced a handle to a destroyed object");
        }
        return _pointer;
    }

    ObjectId _id = 0;
    T* _pointer = nullptr;
};

} // namespace Engine
