/*
 * Derives sizes, scales, pivots and texture coordinates from a sprite's box and texture rectangle,
 * and sets the alpha of sprite views. Width and height feed the scale and aspect helpers, and the
 * normalized pivot feeds the quad shift. The two shorter GetUVs forms repackage the edges computed
 * by the full one. Nothing is cached, so each call reads the sprite afresh.
 */
#include "framework/extensions/ExtensionsSprite.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteView.h"

namespace VxFramework {

using Engine::Sprite;
using Engine::Vector2;
using Engine::Vector3;

float ExtensionsSprite::GetWidth(const Sprite& sprite) {
    return sprite.GetBounds().Extents.x * 2.0f;
}

float ExtensionsSprite::GetHeight(const Sprite& sprite) {
    return sprite.GetBounds().Extents.y * 2.0f;
}

Vector3 ExtensionsSprite::GetScale(const Sprite& sprite, const Vector2& desireSize, bool preserveAspect) {
    return GetScale(sprite, desireSize.x, desireSize.y, preserveAspect);
}

// A sprite 2 wide and 4 high with a desired size of 6 x 4 gives scales 3 and 1. The sprite's width
// and height are divisors and must not be zero.
Vector3 ExtensionsSprite::GetScale(const Sprite& sprite, float desireWidth, float desireHeight,
                                   bool preserveAspect) {
    float scaleX = desireWidth / GetWidth(sprite);
    float scaleY = desireHeight / GetHeight(sprite);
    if (preserveAspect) {
        // The larger factor makes the sprite cover the desired size instead of fitting inside it:
        // 3 and 1 become 3 and 3, so the 2 x 4 sprite ends up 6 x 12.
        scaleX = scaleY = std::max(scaleX, scaleY);
    }
    return {scaleX, scaleY, 1.0f};
}

// Scales the height by the same ratio as the width: a 2 x 4 sprite at width 3 gets height 3 / 2 *
// 4 = 6.
float ExtensionsSprite::GetFixedHeight(const Sprite& sprite, float width) {
    return width / GetWidth(sprite) * GetHeight(sprite);
}

float ExtensionsSprite::GetFixedWidth(const Sprite& sprite, float height) {
    return height / GetHeight(sprite) * GetWidth(sprite);
}

// Gives where the sprite's origin lies within its box, 0 at the left or bottom edge and 1 at the
// right or top. A box with centre x 1 and extents x 2 spans -1..3, and 0.5 - 1 / 2 * 0.5 = 0.25 is
// the origin's place in it.
Vector2 ExtensionsSprite::NormalizedPivot(const Sprite& sprite) {
    const Engine::Bounds bounds = sprite.GetBounds();
    return Vector2(0.5f) - Vector2(bounds.Center) / Vector2(bounds.Extents) * 0.5f;
}

void ExtensionsSprite::GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight,
                              float& uvBottom, bool flipX, bool flipY) {
    const Engine::Vector2Int textureSize = sprite.GetTextureSize();
    // Returning here keeps the divisions below from dividing by zero; the flips do not matter when
    // all four edges are 0.
    if (textureSize.x <= 0 || textureSize.y <= 0) {
        uvLeft = uvTop = uvRight = uvBottom = 0.0f;
        return;
    }
    const Engine::Rect rect = sprite.GetTextureRect();
    const Vector2 offset = sprite.GetTextureRectOffset();
    const auto width = static_cast<float>(textureSize.x);
    const auto height = static_cast<float>(textureSize.y);
    uvLeft = (rect.X + offset.x) / width;
    uvRight = uvLeft + rect.Width / width;
    uvBottom = (rect.Y + offset.y) / height;
    uvTop = uvBottom + rect.Height / height;
    // A flip only exchanges the two edges, so the same texels are covered but uvLeft is then
    // greater than uvRight.
    if (flipX) {
        Swap(uvLeft, uvRight);
    }
    if (flipY) {
        Swap(uvTop, uvBottom);
    }
}

void ExtensionsSprite::GetUVs(const Sprite& sprite, Vector2& uv0, Vector2& uv1, Vector2& uv2, Vector2& uv3) {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    GetUVs(sprite, left, top, right, bottom, false, false);
    uv0 = {left, bottom};
    uv1 = {left, top};
    uv2 = {right, bottom};
    uv3 = {right, top};
}

// Takes a pointer, unlike the other overloads, so null can reach it and is rejected before the
// sprite is read.
void ExtensionsSprite::GetUVs(const Sprite* sprite, Vector2& uv0, Vector2& uvSize) {
    if (sprite == nullptr) {
        throw std::invalid_argument("sprite");
    }
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    GetUVs(*sprite, left, top, right, bottom, false, false);
    uv0 = {left, bottom};
    // Both parts come out non-negative for a normal rectangle because no flip is requested above.
    uvSize = {right - left, top - bottom};
}

void ExtensionsSprite::Swap(float& a, float& b) {
    std::swap(a, b);
}

// Moves opposite edges by the same amount, so the quad keeps its size. With pivot x 0.25 and a
// width of 4, dx is (0 - 0.25 + 0.5) * 4 = 1 unflipped and (-0.5 - 0.25 + 0.5) * 4 = -1 flipped. A
// pivot of 0.5 gives no shift either way.
void ExtensionsSprite::FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right,
                                     float& bottom, bool flipX, bool flipY) {
    const Vector2 pivot = NormalizedPivot(sprite);
    const float dx = ((flipX ? (pivot.x - 0.5f) * 2.0f : 0.0f) - pivot.x + 0.5f) * (right - left);
    left += dx;
    right += dx;
    // Must be computed before top and bottom change, as the height is taken from them.
    const float dy = (top - bottom) * ((flipY ? (pivot.y - 0.5f) * 2.0f : 0.0f) - pivot.y + 0.5f);
    top += dy;
    bottom += dy;
}

void ExtensionsSpriteView::SetAlpha(Engine::SpriteView& view, float alpha) {
    Engine::Color color = view.GetColor();
    color.A = alpha;
    view.SetColor(color);
}

} // namespace VxFramework
