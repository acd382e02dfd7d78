/*
 * Keeps keyframes sorted by time and blends between the two that surround the requested time. The
 * constructor does the sorting that the binary search in Evaluate relies on, and both factories go
 * through it.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable sorting keeps keys of equal time in the order given. Two keys at time 1 with values 0
    // and 5, between other keys, make a step that reads 5 at time 1.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    const float slope = span != 0.0f ? (endValue - startValue) / span : 0.0f;
    return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (time <= _keys.front().Time) {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // The two range checks above place the time strictly between the first and last keys, so both
    // next and the key before it exist.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.Time - a.Time;
    if (span <= 0.0f || !std::isfinite(a.OutTangent) || !std::isfinite(b.InTangent)) {
        return a.Value;
    }
    // s is the 0..1 position within the segment; tangents are per unit of time, hence their
    // scaling by span. With flat tangents and values 0 to 1, s = 0.25 gives 0.15625.
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

float AnimationCurve::EvaluateNormalized(float fraction) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    const float start = _keys.front().Time;
    const float end = _keys.back().Time;
    // Using end directly avoids a rounded sum that falls just short of the last key.
    return Evaluate(fraction >= 1.0f ? end : start + (end - start) * fraction);
}

} // namespace Engine
