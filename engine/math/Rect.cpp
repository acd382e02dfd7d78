/*
 * Both tests derive the far edges from corner plus size and compare them strictly, which keeps
 * touching neighbours apart.
 */
#include "engine/math/Rect.h"

namespace Engine {

bool Rect::Contains(const Vector2& point) const {
    return point.x >= X && point.x < X + Width && point.y >= Y && point.y < Y + Height;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.X < X + Width && other.X + other.Width > X && other.Y < Y + Height &&
           other.Y + other.Height > Y;
}

} // namespace Engine
