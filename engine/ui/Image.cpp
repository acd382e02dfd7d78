/*
 * Computes the values a front end needs to lay out a picture: which sprite is active, how many
 * sprite pixels make a canvas unit, and which part of the rectangle is covered. The override
 * sprite takes precedence, and the size, border and aspect calculations all go through
 * GetActiveSprite, so a swap affects them together. Nothing is cached: each call reads the current
 * sprite, canvas and rectangle. The fill amount and the multiplier are kept within their limits
 * both when set and when loaded.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Engine {

Sprite* Image::GetActiveSprite() const {
    if (Sprite* sprite = _overrideSprite.Get()) {
        return sprite;
    }
    return _sprite.Get();
}

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    _pixelsPerUnitMultiplier = std::max(multiplier, MinPixelsPerUnitMultiplier);
}

float Image::GetPixelsPerUnit() const {
    const Sprite* sprite = GetActiveSprite();
    const float spritePixelsPerUnit =
        sprite != nullptr ? sprite->GetPixelsPerUnit() : Sprite::DefaultPixelsPerUnit;
    const Canvas* canvas = GetCanvas();
    const float reference =
        canvas != nullptr ? canvas->GetReferencePixelsPerUnit() : Canvas::DefaultReferencePixelsPerUnit;
    // A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 2, so a 300
    // pixel wide sprite is 150 canvas units wide.
    return spritePixelsPerUnit / reference;
}

bool Image::HasBorder() const {
    const Sprite* sprite = GetActiveSprite();
    if (sprite == nullptr) {
        return false;
    }
    const glm::vec4 border = sprite->GetBorder();
    return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
}

void Image::SetNativeSize() {
    const Sprite* sprite = GetActiveSprite();
    if (sprite == nullptr) {
        return;
    }
    RectTransform& rect = GetRectTransform();
    // With the anchors together the parent's size adds nothing, so the size delta below is the
    // full size.
    rect.SetAnchorMax(rect.GetAnchorMin());
    rect.SetSizeDelta(sprite->GetRect().Size() / GetPixelsPerUnit());
}

Rect Image::GetDrawRect() const {
    const Rect rect = GetRectTransform().GetRect();
    const Sprite* sprite = GetActiveSprite();
    // Sliced and Tiled images ignore the flag and always cover the full rectangle.
    const bool keepsAspect = _preserveAspect && (_type == ImageType::Simple || _type == ImageType::Filled);
    if (!keepsAspect || sprite == nullptr) {
        return rect;
    }
    const Vector2 spriteSize = sprite->GetRect().Size();
    // Both aspect ratios need positive sides; an empty sprite or a collapsed rectangle is returned
    // unfitted instead of dividing by zero.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.Width <= 0.0f || rect.Height <= 0.0f) {
        return rect;
    }
    const float spriteAspect = spriteSize.x / spriteSize.y;
    const float rectAspect = rect.Width / rect.Height;
    Rect fitted = rect;
    if (spriteAspect > rectAspect) {
        // The sprite is relatively wider, so the width limits it: 200 x 100 in a 100 x 100
        // rectangle becomes 100 x 50, raised by 25 to stay centred.
        fitted.Height = rect.Width / spriteAspect;
        fitted.Y = rect.Y + (rect.Height - fitted.Height) * 0.5f;
    } else {
        // Here the height limits it: 100 x 200 in a 100 x 100 rectangle becomes 50 x 100, moved
        // right by 25.
        fitted.Width = rect.Height * spriteAspect;
        fitted.X = rect.X + (rect.Width - fitted.Width) * 0.5f;
    }
    return fitted;
}

void Image::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    // The override sprite is not visited, so it is neither saved nor loaded.
    VisitField(visitor, "_sprite", _sprite);
    VisitField(visitor, "_type", _type);
    VisitField(visitor, "_fillMethod", _fillMethod);
    VisitField(visitor, "_fillOrigin", _fillOrigin);
    VisitField(visitor, "_fillAmount", _fillAmount);
    VisitField(visitor, "_fillClockwise", _fillClockwise);
    VisitField(visitor, "_fillCenter", _fillCenter);
    VisitField(visitor, "_preserveAspect", _preserveAspect);
    VisitField(visitor, "_pixelsPerUnitMultiplier", _pixelsPerUnitMultiplier);
    // Loading writes the fields directly, past the setters, so their limits are applied again
    // here.
    if (visitor.IsLoading()) {
        _fillAmount = Mathf::Clamp01(_fillAmount);
        _pixelsPerUnitMultiplier = std::max(_pixelsPerUnitMultiplier, MinPixelsPerUnitMultiplier);
    }
}

} // namespace Engine
