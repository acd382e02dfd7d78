#pragma once
// A UI graphic showing a sprite (or a plain colour without one) over its rectangle. Draw types:
// Simple (stretched, or fitted inside with preserveAspect), Sliced (nine-slice by the sprite's
// border), Tiled (repeated at the sprite's size), Filled (a part of it shown by fillAmount).
// Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the corner
// 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 and Radial360 the edge 0 bottom,
// then 1 left, 2 top, 3 right for Radial180 and 1 right, 2 top, 3 left for Radial360.
// The layout values are computed here; drawing them is a front end's job.
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image final : public Graphic {
    ENGINE_OBJECT_TYPE(Image, "Engine.Image", Graphic)
public:
    // Smallest pixels-per-unit multiplier accepted.
    static constexpr float MinPixelsPerUnitMultiplier = 0.01f;

    // The sprite shown when no override is set; may be null.
    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    // A run-time replacement (selectables' sprite swap); null shows the sprite again.
    Sprite* GetOverrideSprite() const { return _overrideSprite.Get(); }
    void SetOverrideSprite(Sprite* sprite) { _overrideSprite = sprite; }
    // The override when set, else the sprite.
    Sprite* GetActiveSprite() const;

    ImageType GetImageType() const { return _type; }
    void SetImageType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Where filling starts (see the header comment); default 0.
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    // The shown share of a Filled image, in [0, 1] (default 1); values outside are clamped.
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    // Radial fills run clockwise (default true).
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // Sliced images draw their centre (default true).
    bool GetFillCenter() const { return _fillCenter; }
    void SetFillCenter(bool fillCenter) { _fillCenter = fillCenter; }
    // Simple and Filled images keep the sprite's aspect inside the rectangle (default false).
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserveAspect) { _preserveAspect = preserveAspect; }
    // Scales the border and tile sizes of Sliced and Tiled images (default 1; at least 0.01).
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sprite pixels per canvas unit: the sprite's density over the canvas's reference density.
    float GetPixelsPerUnit() const;
    // True when the active sprite has a nine-slice border.
    bool HasBorder() const;
    // Collapses the anchors to the lower-left one and sizes the rectangle to the active sprite's
    // size in canvas units; nothing without a sprite.
    void SetNativeSize();
    // The part of the rectangle (local space) the picture covers: the rectangle, or the largest
    // centred part with the sprite's aspect when it is preserved.
    Rect GetDrawRect() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Handle<Sprite> _sprite;
    Handle<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

} // namespace Engine

ENGINE_ENUM(Engine::ImageType, "ImageType", "Engine.ImageType",
            {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}})
ENGINE_ENUM(Engine::FillMethod, "FillMethod", "Engine.FillMethod",
            {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}})
