/*
 * Forwards ease evaluation to the internal curves, passing the parameters on unchanged,
 * UseDefault's NaN included.
 */
#include "engine/tween/Ease.h"

#include "engine/tween/internal/EaseCurves.h"

namespace Engine::Easing {

float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    return TweenInternal::EaseCurves::Evaluate(ease, t, overshootOrAmplitude, period);
}

} // namespace Engine::Easing
