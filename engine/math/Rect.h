#pragma once
// An axis-aligned 2D rectangle: corner (X, Y) and size. In UI space Y grows upward.
#include "engine/math/Vector.h"

namespace Engine {

struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    // The rectangle spanning the two corners.
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    Vector2 Position() const { return {X, Y}; }
    Vector2 Size() const { return {Width, Height}; }
    Vector2 Min() const { return {X, Y}; }
    Vector2 Max() const { return {X + Width, Y + Height}; }
    Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    // True for min <= point < max on both axes (so a negative size contains nothing).
    bool Contains(const Vector2& point) const;
    // True when the interiors overlap (touching edges do not count).
    bool Overlaps(const Rect& other) const;

    bool operator==(const Rect& other) const = default;
};

} // namespace Engine
