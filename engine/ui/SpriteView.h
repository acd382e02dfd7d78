#pragma once
// A sprite drawn in the world (a 2D renderer): the sprite's quad in the transform's XY plane, placed
// by the sprite's pivot and sized by its density, tinted by a colour, optionally mirrored.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class SpriteView final : public Component {
    ENGINE_OBJECT_TYPE(SpriteView, "Engine.SpriteView", Component)
public:
    // May be null (nothing is drawn).
    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    // Default opaque white.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Mirrors around the pivot along x, respectively y (default false).
    bool GetFlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool GetFlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // Order among world sprites at the same depth: higher on top (default 0).
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The drawn quad's box in the object's own space (flips applied); empty at the origin without a
    // sprite.
    Bounds GetLocalBounds() const;
    // The world box enclosing the transformed quad.
    Bounds GetBounds() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Handle<Sprite> _sprite;
    Color _color = Color::White;
    bool _flipX = false;
    bool _flipY = false;
    int _sortingOrder = 0;
};

} // namespace Engine
