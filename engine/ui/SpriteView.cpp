/*
 * Computes the box of the drawn quad in two steps: the sprite's own box is mirrored in local
 * space, then its corners are carried through the transform into one world box.
 */
#include "engine/ui/SpriteView.h"

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace Engine {

Bounds SpriteView::GetLocalBounds() const {
    const Sprite* sprite = _sprite.Get();
    if (sprite == nullptr) {
        return Bounds();
    }
    Bounds bounds = sprite->GetBounds();
    if (_flipX) {
        // The pivot is the local origin, so mirroring negates the centre and leaves the size
        // alone: a box from -1 to 3 has centre 1 and becomes -3 to 1.
        bounds.Center.x = -bounds.Center.x;
    }
    if (_flipY) {
        bounds.Center.y = -bounds.Center.y;
    }
    return bounds;
}

Bounds SpriteView::GetBounds() const {
    const Bounds local = GetLocalBounds();
    const Transform& transform = GetTransform();
    const Vector3 min = local.Min();
    const Vector3 max = local.Max();
    // Starting at a real corner keeps the world origin out of the box. Four corners are enough, as
    // the quad has no depth.
    Bounds world(transform.TransformPoint(min), Vector3(0.0f));
    world.Encapsulate(transform.TransformPoint({min.x, max.y, min.z}));
    world.Encapsulate(transform.TransformPoint({max.x, max.y, min.z}));
    world.Encapsulate(transform.TransformPoint({max.x, min.y, min.z}));
    return world;
}

void SpriteView::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_sprite", _sprite);
    VisitField(visitor, "_color", _color);
    VisitField(visitor, "_flipX", _flipX);
    VisitField(visitor, "_flipY", _flipY);
    VisitField(visitor, "_sortingOrder", _sortingOrder);
}

} // namespace Engine
