#pragma once
// An axis-aligned box in world space, kept as centre and half-size.
#include "engine/math/Vector.h"

namespace Engine {

struct Bounds {
    Vector3 Center{0.0f};
    // Half the size on each axis; never negative for boxes built through this type.
    Vector3 Extents{0.0f};

    // The empty box at the origin.
    Bounds() = default;
    // A box of the given full size around center.
    Bounds(const Vector3& center, const Vector3& size);

    // Full size (2 x Extents).
    Vector3 Size() const { return Extents * 2.0f; }
    // Keeps the centre.
    void SetSize(const Vector3& size) { Extents = size * 0.5f; }
    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    // Sets the corners; min must not exceed max on any axis.
    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows the box (never shrinks it) so that it holds the point.
    void Encapsulate(const Vector3& point);
    // Grows the box (never shrinks it) so that it holds the other box.
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis.
    void Expand(float amount);
    // True when the point is inside or on a face.
    bool Contains(const Vector3& point) const;
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;

    bool operator==(const Bounds& other) const = default;
};

} // namespace Engine
