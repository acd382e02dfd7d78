#pragma once
// Conversions between screen points (pixels from the bottom-left) and UI rectangles. The camera is
// the one the rectangle's canvas is seen through; null means an overlay, whose world units are
// screen pixels: the screen point then maps straight along +Z onto the rectangle's plane.
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace Engine {

class Camera;
class RectTransform;
class Transform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in world space. False when the
    // plane is seen edge-on, or lies behind the camera at that point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (relative to its pivot, as GetRect is).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // True when the screen point falls inside the rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    // The screen point of a world point: through the camera, or the point's x and y without one.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // The box, in relativeTo's local space, enclosing the world corners of child and every active
    // rectangle below it (empty at the origin when there is none).
    static Bounds CalculateRelativeRectTransformBounds(const Transform& relativeTo, const Transform& child);
};

} // namespace Engine
