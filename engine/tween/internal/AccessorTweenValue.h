#pragma once
// A value reached through a getter and a setter: the generic tween of TweenTo and the virtual tweens
// (no getter: the start must be given).
#include <functional>
#include <utility>
#include <variant>

#include "engine/tween/internal/TweenValue.h"
#include "engine/tween/internal/TweenValueMath.h"

namespace Engine::TweenInternal {

template <class T>
class AccessorTweenValue final : public ITweenValue {
public:
    AccessorTweenValue(std::function<T()> getter, std::function<void(T)> setter, const T& end)
        : _setter(std::move(setter)), _getter(std::move(getter)), _endValue(end) {}

    void Start() override {
        const T current = _getter ? _getter() : T{};
        if (_hasFrom) {
            _start = _fromRelative ? TweenMath<T>::Offset(current, _from) : _from;
        } else {
            _start = current;
        }
        _end = _relative ? TweenMath<T>::Offset(_start, _endValue) : _endValue;
    }

    void Apply(float eased, int incrementLoop) override {
        T value = TweenMath<T>::Interpolate(_start, _end, eased, incrementLoop);
        if (_snapping) {
            value = TweenMath<T>::Snap(value);
        }
        if (_setter) {
            _setter(value);
        }
    }

    bool SetFrom(const TweenFromValue& value, bool relative) override {
        const T* from = std::get_if<T>(&value);
        if (from == nullptr) {
            return false;
        }
        _from = *from;
        _hasFrom = true;
        _fromRelative = relative;
        return true;
    }

private:
    // What Apply reads comes first, in the value's first cache line.
    std::function<void(T)> _setter;
    T _start{};
    T _end{};
    std::function<T()> _getter;
    T _endValue;
    T _from{};
    bool _hasFrom = false;
    bool _fromRelative = false;
};

} // namespace Engine::TweenInternal
