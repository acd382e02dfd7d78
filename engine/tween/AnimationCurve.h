#pragma once
// A designer-drawn curve: keyframes with a value and in/out tangents, evaluated as cubic Hermite
// segments. Used as a custom ease (time 0..1 of the curve's own span maps to the tween's duration).
#include <vector>

namespace Engine {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    // Slope arriving at the key (value per unit of time); an infinite tangent holds the previous value.
    float InTangent = 0.0f;
    // Slope leaving the key; an infinite tangent holds this key's value until the next key.
    float OutTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (startTime, startValue) to (endTime, endValue).
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // The value at time; before the first key the first value, after the last the last value; 0 when
    // there are no keys.
    float Evaluate(float time) const;
    // The value at a fraction 0..1 of the span from the first key to the last.
    float EvaluateNormalized(float fraction) const;

    const std::vector<Keyframe>& GetKeys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Keyframe> _keys;
};

} // namespace Engine
