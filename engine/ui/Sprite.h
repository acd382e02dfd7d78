#pragma once
// A picture for UI images and sprite views: a rectangle of a texture with a pivot, a nine-slice
// border and a density. Content form: a JSON asset (normally beside its PNG) loaded through
// Resources::Load<Sprite>("sprites/Coin"):
//   {"type": "Engine.Sprite", "fields": {"_texture": "sprites/Coin.png", "_rect": [0, 0, 64, 64],
//    "_pivot": [0.5, 0.5], "_border": [8, 8, 8, 8], "_pixelsPerUnit": 100}}
// "type" is needed for references from other files ({"asset": "sprites/Coin"}), which load the file
// without knowing its type. Every field is optional. "_texture" is a content path with its extension; left
// out, the PNG of the same name as the asset ("sprites/Coin.png") is used when it exists. The texture size is
// read from the PNG header; a sprite without a PNG (made by code or a generator) states "_textureSize". A
// rect of zero size covers the whole texture. "_border" is left, bottom, right, top in pixels. Problems (an
// unreadable PNG, a rect outside the texture, a density that is not positive) are content errors; the sprite
// still loads with the bad value replaced.
#include <string>

#include <glm/vec4.hpp>

#include "engine/content/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Engine {

class Sprite final : public Asset {
    ENGINE_OBJECT_TYPE(Sprite, "Engine.Sprite", Asset)
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    Sprite() = default;

    // Content path of the texture file ("sprites/Coin.png"); empty for a sprite without one.
    const std::string& GetTexture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }
    // Size of the whole texture in pixels (0 x 0 when unknown).
    Vector2Int GetTextureSize() const { return _textureSize; }
    void SetTextureSize(const Vector2Int& size) { _textureSize = size; }
    // The sprite's part of the texture, in pixels from its bottom-left (the whole texture by default).
    Rect GetRect() const;
    void SetRect(const Rect& rect) { _rect = glm::vec4(rect.X, rect.Y, rect.Width, rect.Height); }
    // The rect inside the texture as stored (sprites are not packed, so it equals GetRect).
    Rect GetTextureRect() const { return GetRect(); }
    // Offset of the texture rect inside the rect: always zero, sprites are not trimmed.
    Vector2 GetTextureRectOffset() const { return Vector2(0.0f); }
    // Normalized point of the rect the sprite is placed by (default the centre).
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(const Vector2& pivot) { _pivot = pivot; }
    // The pivot in pixels from the rect's bottom-left.
    Vector2 GetPivotPixels() const { return _pivot * GetRect().Size(); }
    // Nine-slice insets in pixels: left, bottom, right, top (default none).
    glm::vec4 GetBorder() const { return _border; }
    void SetBorder(const glm::vec4& border) { _border = border; }
    // Texture pixels per scene unit (default 100); always positive.
    float GetPixelsPerUnit() const { return _pixelsPerUnit; }
    // A value that is not positive and finite throws std::invalid_argument.
    void SetPixelsPerUnit(float pixelsPerUnit);

    // The rect's size in scene units at scale 1.
    Vector2 GetSize() const;
    // The sprite's box in its own space at scale 1 (z size 0), placed by the pivot.
    Bounds GetBounds() const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    bool Read(const nlohmann::json& document, ContentContext& context) override;

private:
    std::string _texture;
    Vector2Int _textureSize{0};
    // x, y, width, height; zero size means the whole texture.
    glm::vec4 _rect{0.0f};
    Vector2 _pivot{0.5f};
    glm::vec4 _border{0.0f};
    float _pixelsPerUnit = DefaultPixelsPerUnit;
};

} // namespace Engine
