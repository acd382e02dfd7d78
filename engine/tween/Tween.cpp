/*
 * Applies the value settings of a tween handle to the record behind it. Each setter resolves the
 * handle's reference afresh, changes the record if one is found, and returns a copy of the handle
 * so that calls chain. Ease settings are stored on the record itself, while the start value,
 * relative mode and snapping go to the record's Value object. A handle that no longer resolves
 * changes nothing, so a chain may run on after its tween has died.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/internal/TweenRuntime.h"

namespace Engine {

using TweenInternal::RecordKind;
using TweenInternal::TweenRecord;
using TweenInternal::TweenRuntime;

namespace {

// Writes type, parameter and period together so no number outlives the ease it was given for:
// SetEase(ease, 2, 0.5) followed by SetEase(ease) leaves both at Easing::UseDefault. Records that
// are not Tweeners keep their ease.
void SetEaseOf(const TweenInternal::TweenRef& ref, Ease ease, float parameter, float period) {
    if (TweenRecord* record = TweenRuntime::Resolve(ref);
        record != nullptr && record->Kind == RecordKind::Tweener) {
        record->EaseType = ease;
        record->EaseParameter = parameter;
        record->EasePeriod = period;
        // Drops the curve of an earlier SetEase(curve), which would otherwise stay beside the new
        // ease.
        record->Curve.reset();
    }
}

void SetFromOf(const TweenInternal::TweenRef& ref, const TweenInternal::TweenFromValue& value,
               bool relative) {
    TweenRecord* record = TweenRuntime::Resolve(ref);
    if (record == nullptr) {
        return;
    }
    // Checked only for a live record, so a dead handle accepts a value of any type. A record
    // without a Value throws just as a mismatched type does.
    if (record->Value == nullptr || !record->Value->SetFrom(value, relative)) {
        throw std::logic_error("SetFrom: the value is not of the tween's type");
    }
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    SetEaseOf(GetRef(), ease, Easing::UseDefault, Easing::UseDefault);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshootOrAmplitude) const {
    SetEaseOf(GetRef(), ease, overshootOrAmplitude, Easing::UseDefault);
    return *this;
}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
    SetEaseOf(GetRef(), ease, amplitude, period);
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    // Tested before the handle is resolved, so the warning is logged even for a dead tween.
    if (curve.IsEmpty()) {
        Log::Warning("Tween ease curve has no keys; easing linearly.");
        return SetEase(Ease::Linear);
    }
    if (TweenRecord* record = TweenRuntime::Resolve(GetRef());
        record != nullptr && record->Kind == RecordKind::Tweener) {
        record->EaseType = Ease::Custom;
        // The tween gets its own copy, so the caller's curve may change or go out of scope
        // afterwards.
        record->Curve = std::make_shared<const AnimationCurve>(curve);
    }
    return *this;
}

Tween Tween::SetFrom(float value, bool relative) const {
    SetFromOf(GetRef(), value, relative);
    return *this;
}

Tween Tween::SetFrom(const glm::vec2& value, bool relative) const {
    SetFromOf(GetRef(), value, relative);
    return *this;
}

Tween Tween::SetFrom(const glm::vec3& value, bool relative) const {
    SetFromOf(GetRef(), value, relative);
    return *this;
}

Tween Tween::SetFrom(const glm::vec4& value, bool relative) const {
    SetFromOf(GetRef(), value, relative);
    return *this;
}

Tween Tween::SetFrom(const glm::quat& value, bool relative) const {
    SetFromOf(GetRef(), value, relative);
    return *this;
}

Tween Tween::SetFrom(const Color& value, bool relative) const {
    SetFromOf(GetRef(), value, relative);
    return *this;
}

// Unlike SetFrom, a record without a Value is skipped here instead of throwing.
Tween Tween::SetRelative(bool relative) const {
    if (TweenRecord* record = TweenRuntime::Resolve(GetRef());
        record != nullptr && record->Value != nullptr) {
        record->Value->SetRelative(relative);
    }
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
    if (TweenRecord* record = TweenRuntime::Resolve(GetRef());
        record != nullptr && record->Value != nullptr) {
        record->Value->SetSnapping(snapping);
    }
    return *this;
}

} // namespace Engine
