/*
 * Works out a canvas's scale factor from its size in pixels: the constant factor, or one taken
 * from the width and height ratios to the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& pixelSize) const {
    if (_scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return _scaleFactor;
    }
    // Written as a negated test so that a NaN side is also refused; past it both ratios are
    // positive, as the logarithms below need.
    if (!(_referenceResolution.x > 0.0f && _referenceResolution.y > 0.0f && pixelSize.x > 0.0f &&
          pixelSize.y > 0.0f)) {
        return 1.0f;
    }
    const float widthRatio = pixelSize.x / _referenceResolution.x;
    const float heightRatio = pixelSize.y / _referenceResolution.y;
    switch (_screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = Mathf::Clamp01(_matchWidthOrHeight);
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    // For 1600 x 600 against 800 x 600 the ratios are 2 and 1, the logarithms 1 and 0: match 0
    // gives 2, match 0.5 gives about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_scaleMode", _scaleMode);
    VisitField(visitor, "_scaleFactor", _scaleFactor);
    VisitField(visitor, "_referenceResolution", _referenceResolution);
    VisitField(visitor, "_screenMatchMode", _screenMatchMode);
    VisitField(visitor, "_matchWidthOrHeight", _matchWidthOrHeight);
}

} // namespace Engine
