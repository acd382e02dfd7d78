#pragma once
// Measurements and texture coordinates of sprites, and the alpha of sprite views. Width and height
// are the sprite's box in scene units at scale 1. Main thread only.
#include "engine/math/Vector.h"

namespace Engine {
class Sprite;
class SpriteView;
} // namespace Engine

namespace VxFramework {

class ExtensionsSprite {
public:
    // 2 x the box's extents x.
    static float GetWidth(const Engine::Sprite& sprite);
    // 2 x the box's extents y.
    static float GetHeight(const Engine::Sprite& sprite);
    // (desired width / width, desired height / height, 1); preserveAspect uses the larger for both.
    static Engine::Vector3 GetScale(const Engine::Sprite& sprite, const Engine::Vector2& desireSize,
                                    bool preserveAspect);
    static Engine::Vector3 GetScale(const Engine::Sprite& sprite, float desireWidth, float desireHeight,
                                    bool preserveAspect);
    // The height that keeps the sprite's aspect at the given width.
    static float GetFixedHeight(const Engine::Sprite& sprite, float width);
    // The width that keeps the sprite's aspect at the given height.
    static float GetFixedWidth(const Engine::Sprite& sprite, float height);
    // 0.5 - box centre / extents x 0.5, per axis.
    static Engine::Vector2 NormalizedPivot(const Engine::Sprite& sprite);
    // Texture coordinates of the sprite's texture rectangle, flips exchanging the pair; all 0 when
    // the sprite has no texture size.
    static void GetUVs(const Engine::Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight,
                       float& uvBottom, bool flipX, bool flipY);
    // uv0 (left, bottom), uv1 (left, top), uv2 (right, bottom), uv3 (right, top).
    static void GetUVs(const Engine::Sprite& sprite, Engine::Vector2& uv0, Engine::Vector2& uv1,
                       Engine::Vector2& uv2, Engine::Vector2& uv3);
    // uv0 (left, bottom) and the coordinates' size; a null sprite throws std::invalid_argument.
    static void GetUVs(const Engine::Sprite* sprite, Engine::Vector2& uv0, Engine::Vector2& uvSize);
    // Exchanges a and b.
    static void Swap(float& a, float& b);
    // Shifts a quad by the sprite's pivot (mirrored ones by the mirrored pivot).
    static void FixPosByPivot(const Engine::Sprite& sprite, float& left, float& top, float& right,
                              float& bottom, bool flipX, bool flipY);
};

class ExtensionsSpriteView {
public:
    // Keeps the colour's red, green and blue and sets its alpha.
    static void SetAlpha(Engine::SpriteView& view, float alpha);
};

} // namespace VxFramework
