#pragma once
// A 2-D shape given by its signed distance: negative inside, positive outside, in pixels of the canvas
// it is drawn on (y up). The distance never changes faster than the point moves, which the canvas
// relies on to skip pixels far from an edge. Shapes are immutable and cheap to copy; combinations
// share their parts.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace Tools {

class Shape {
public:
    using Field = std::function<float(glm::vec2)>;

    // Wraps a distance function; it must be a pure function of the point. An empty one throws.
    explicit Shape(Field field);

    // Signed distance at a point (exact for primitives, a bound near the edge for combinations).
    float Distance(glm::vec2 point) const { return (*_field)(point); }

    // Disc.
    static Shape Circle(glm::vec2 centre, float radius);
    // Axis-aligned rectangle; cornerRadius rounds its corners inside the same extent.
    static Shape Box(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius = 0.0f);
    // Stroke of a ring: points within halfWidth of the circle.
    static Shape Ring(glm::vec2 centre, float radius, float halfWidth);
    // Capsule around the segment a-b (a dot when a == b).
    static Shape Segment(glm::vec2 a, glm::vec2 b, float radius);
    // Union of capsules around consecutive points of each polyline; cheaper than chaining Segment.
    static Shape Strokes(std::vector<std::vector<glm::vec2>> polylines, float radius);
    // Closed simple polygon (either winding).
    static Shape Polygon(std::vector<glm::vec2> points);
    // Round-capped stroke of a circular arc from startAngle sweeping counter-clockwise by sweep (radians).
    static Shape Arc(glm::vec2 centre, float radius, float startAngle, float sweep, float halfWidth);
    // Ellipse (approximate distance, exact on the edge).
    static Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
    // Regular star with the given number of points, first point straight up.
    static Shape Star(glm::vec2 centre, float outerRadius, float innerRadius, int points);
    // Regular polygon with the given number of sides, first corner at startAngle.
    static Shape RegularPolygon(glm::vec2 centre, float radius, int sides, float startAngle);

    // Both shapes together.
    Shape operator|(const Shape& other) const;
    // Where both shapes overlap.
    Shape operator&(const Shape& other) const;
    // This shape with the other cut out.
    Shape operator-(const Shape& other) const;
    // Grown outward by distance (negative shrinks); corners round off.
    Shape Grown(float distance) const;
    // A band of halfWidth either side of the edge.
    Shape Outline(float halfWidth) const;
    // Moved by an offset.
    Shape Translated(glm::vec2 offset) const;
    // Turned counter-clockwise by radians about a pivot.
    Shape Rotated(float radians, glm::vec2 pivot) const;
    // Scaled uniformly about a pivot.
    Shape Scaled(float factor, glm::vec2 pivot) const;

private:
    std::shared_ptr<const Field> _field;
};

} // namespace Tools
