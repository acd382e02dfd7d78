/*
 * Makes tweens that drive a callback instead of a property, all bound to an owner through its id.
 * Floats reuse the accessor value with a getter that returns the fixed start, integers have a
 * value class of their own, and a delayed call is a sequence made of an interval and a callback.
 */
#include "engine/tween/VirtualTweens.h"

#include <variant>

#include "engine/core/Object.h"
#include "engine/text/Rounding.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/internal/AccessorTweenValue.h"
#include "engine/tween/internal/TweenFactory.h"

namespace Engine {

namespace {

class IntTweenValue final : public TweenInternal::ITweenValue {
public:
    IntTweenValue(int from, int to, std::function<void(int)> setter)
        : _from(from), _to(to), _setter(std::move(setter)) {}

    // The end is settled here, so a SetFrom made before the start also moves a relative end: from
    // 10 with a relative 5 runs from 10 to 15.
    void Start() override {
        _start = _from;
        _end = _relative ? _start + _to : _to;
    }

    void Apply(float eased, int incrementLoop) override {
        int value = _end;
        // Eased 1 in the first loop hands over _end itself, as large integers lose digits in a
        // float. Otherwise whole loops add whole changes: 0 to 10 with incrementLoop 2 and eased
        // 0.5 gives 25.
        if (incrementLoop != 0 || eased != 1.0f) {
            const float change = static_cast<float>(_end - _start);
            value =
                RoundToInt(static_cast<float>(_start) + change * (static_cast<float>(incrementLoop) + eased));
        }
        if (_setter) {
            _setter(value);
        }
    }

    // Takes only the float alternative and leaves the tween unchanged for others. Relative calls
    // add up, since each one moves _from.
    bool SetFrom(const TweenInternal::TweenFromValue& value, bool relative) override {
        const float* from = std::get_if<float>(&value);
        if (from == nullptr) {
            return false;
        }
        // Without a getter the "current" value is the given start.
        _from = relative ? _from + RoundToInt(*from) : RoundToInt(*from);
        return true;
    }

private:
    int _from;
    int _to;
    int _start = 0;
    int _end = 0;
    std::function<void(int)> _setter;
};

} // namespace

Tween VirtualTweens::Float(const Object& owner, float from, float to, float duration,
                           std::function<void(float)> onValue) {
    // The owner slot holds the id and the target is 0, the reverse of TweenTo.
    Tween tween = TweenInternal::MakeTweener<TweenInternal::AccessorTweenValue<float>>(
        0, owner.GetId(), duration, std::function<float()>([from] { return from; }), std::move(onValue), to);
    return tween;
}

Tween VirtualTweens::Int(const Object& owner, int from, int to, float duration,
                         std::function<void(int)> onValue) {
    return TweenInternal::MakeTweener<IntTweenValue>(0, owner.GetId(), duration, from, to,
                                                     std::move(onValue));
}

Tween VirtualTweens::DelayedCall(const Object& owner, float delay, std::function<void()> callback,
                                 bool unscaled) {
    // An interval then the callback: each loop ends on the call, and a zero delay is a zero-length
    // sequence, which plays one loop per update.
    return Sequence::Create(owner)
        .AppendInterval(delay)
        .AppendCallback(std::move(callback))
        .SetUnscaled(unscaled);
}

} // namespace Engine
