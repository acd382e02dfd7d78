#pragma once
// Sets the scale factor of the root canvas on its object from the screen: a constant factor, or
// one that keeps a layout made for a reference resolution fitting the screen. In ScaleWithScreenSize
// the width and height ratios (screen / reference) are blended by MatchWidthOrHeight on a
// logarithmic scale (0: follow the width, 1: follow the height, 0.5: their geometric mean), or the
// smaller (Expand: the whole reference layout stays visible) or larger (Shrink) ratio is taken.
// World-space canvases ignore it.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/math/Vector.h"

namespace Engine {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler final : public Component {
    ENGINE_OBJECT_TYPE(CanvasScaler, "Engine.CanvasScaler", Component)
public:
    CanvasScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    // The factor of ConstantPixelSize (default 1).
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scaleFactor) { _scaleFactor = scaleFactor; }
    // The resolution the layout was made for, in pixels (default 800 x 600).
    Vector2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    // 0 matches the width, 1 the height (default 0); clamped to [0, 1].
    float GetMatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    // The scale factor for a canvas covering pixelSize; 1 when the reference resolution or the size
    // has a side that is not positive.
    float ComputeScaleFactor(const Vector2& pixelSize) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    CanvasScaleMode _scaleMode = CanvasScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
};

} // namespace Engine

ENGINE_ENUM(Engine::CanvasScaleMode, "CanvasScaleMode", "Engine.CanvasScaleMode",
            {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}})
ENGINE_ENUM(Engine::ScreenMatchMode, "ScreenMatchMode", "Engine.ScreenMatchMode",
            {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}})
