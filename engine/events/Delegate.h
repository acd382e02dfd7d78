#pragma once
// A handler that can be compared: two delegates are equal when they name the same target and the
// same operation. Member delegates get their identity from (object, member function); a callable
// (a lambda) is removable only when given an explicit identity. A delegate whose target or owner is
// an engine object is skipped once that object's memory has been freed.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"

namespace Engine {

namespace Detail {
// One distinct address per member function, used as its identity.
template <auto Method>
inline constexpr char s_methodTag = 0;
} // namespace Detail

template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    // Binds target and a member function; virtual members dispatch to the most-derived override.
    template <auto Method, class T>
    static Delegate Bind(T* target) {
        Delegate d;
        d._target = target;
        d._key = &Detail::s_methodTag<Method>;
        d._invokeTarget = target;
        d._thunk = [](void* self, Args... args) {
            (static_cast<T*>(self)->*Method)(std::forward<Args>(args)...);
        };
        if constexpr (std::is_base_of_v<Object, T>) {
            d._owner = target->GetId();
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* object = dynamic_cast<Object*>(target)) {
                d._owner = object->GetId();
            }
        }
        return d;
    }

    // A callable with an optional identity (needed to remove it) and an optional owner object whose
    // freeing silences it.
    template <class F>
    static Delegate From(F&& callable, const void* identity = nullptr, const Object* owner = nullptr) {
        Delegate d;
        d._callable = std::make_shared<Function>(std::forward<F>(callable));
        d._target = const_cast<Object*>(owner);
        d._key = identity;
        d._owner = owner != nullptr ? owner->GetId() : 0;
        d._invokeTarget = d._callable.get();
        d._thunk = [](void* self, Args... args) {
            (*static_cast<Function*>(self))(std::forward<Args>(args)...);
        };
        return d;
    }

    void operator()(Args... args) const { _thunk(_invokeTarget, std::forward<Args>(args)...); }

    // True once the owning engine object's memory is gone.
    bool IsOwnerFreed() const { return _owner != 0 && !ObjectRegistry::IsAllocated(_owner); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._key != nullptr && a._key == b._key && a._target == b._target;
    }

    // The pieces a raise needs, kept apart from the identity so event lists stay compact.
    using Thunk = void (*)(void*, Args...);
    void* GetInvokeTarget() const { return _invokeTarget; }
    Thunk GetThunk() const { return _thunk; }
    ObjectId GetOwner() const { return _owner; }

private:
    Delegate() = default;

    void* _target = nullptr;
    void* _invokeTarget = nullptr;
    const void* _key = nullptr;
    ObjectId _owner = 0;
    Thunk _thunk = nullptr;
    std::shared_ptr<Function> _callable;
};

} // namespace Engine
