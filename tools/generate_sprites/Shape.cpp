/*
 * Builds shapes as functions that map a point to a signed distance. Primitives capture their
 * geometry in a lambda, Star and RegularPolygon compute corners and hand them to Polygon, and the
 * operators wrap the fields of existing shapes in a new one. Nothing is evaluated until Distance
 * is called, which then runs down the whole tree of captured fields. Those fields are shared and
 * const, so a combination stays valid after the shapes it came from are gone.
 */
#include "tools/generate_sprites/Shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "tools/generate_sprites/Angle.h"

namespace Tools {

namespace {

// Projects p onto the segment and clamps the position to its ends. A zero-length segment uses t =
// 0 instead of dividing by zero, which gives the distance to a single point.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    const float lengthSquared = glm::dot(ba, ba);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(pa, ba) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * t);
}

} // namespace

Shape::Shape(Field field) : _field(std::make_shared<const Field>(std::move(field))) {
    // An empty std::function would otherwise fail only when the shape is first sampled, far from
    // where it was made.
    if (!*_field) {
        throw std::invalid_argument("Shape needs a distance function");
    }
}

Shape Shape::Circle(glm::vec2 centre, float radius) {
    return Shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; });
}

Shape Shape::Box(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
    // A radius above the shorter half-side would make inner negative, so it is clamped; at the
    // limit the box becomes a capsule or a disc.
    const float r = std::clamp(cornerRadius, 0.0f, std::min(halfSize.x, halfSize.y));
    const glm::vec2 inner = halfSize - glm::vec2(r);
    return Shape([=](glm::vec2 p) {
        const glm::vec2 q = glm::abs(p - centre) - inner;
        // The first term measures points outside the inner box, the second those within it, and
        // subtracting r rounds the corners. With halfSize (10, 6) and r = 2, inner is (8, 4): the
        // centre gives 0 - 4 - 2 = -6, and a point 10 to the right gives 2 + 0 - 2 = 0.
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
}

Shape Shape::Ring(glm::vec2 centre, float radius, float halfWidth) {
    return Shape([=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; });
}

Shape Shape::Segment(glm::vec2 a, glm::vec2 b, float radius) {
    return Shape([=](glm::vec2 p) { return SegmentDistance(p, a, b) - radius; });
}

Shape Shape::Strokes(std::vector<std::vector<glm::vec2>> polylines, float radius) {
    std::vector<std::pair<glm::vec2, glm::vec2>> segments;
    for (const auto& line : polylines) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line.size() == 1) {
                // A polyline of one point becomes a zero-length segment, so it is drawn as a dot;
                // an empty polyline adds nothing.
                segments.emplace_back(line[i], line[i]);
            } else if (i + 1 < line.size()) {
                segments.emplace_back(line[i], line[i + 1]);
            }
        }
    }
    if (segments.empty()) {
        // Nothing to draw: everywhere is outside.
        return Shape([](glm::vec2) { return 1e9f; });
    }
    return Shape([segments = std::move(segments), radius](glm::vec2 p) {
        float best = 1e9f;
        for (const auto& [a, b] : segments) {
            best = std::min(best, SegmentDistance(p, a, b));
        }
        return best - radius;
    });
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
    if (points.size() < 3) {
        throw std::invalid_argument("Polygon needs at least three points");
    }
    return Shape([points = std::move(points)](glm::vec2 p) {
        // Distances stay squared through the loop, so only one square root is needed at the end.
        float best = glm::dot(p - points[0], p - points[0]);
        float sign = 1.0f;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i, ++i) {
            const glm::vec2 e = points[j] - points[i];
            const glm::vec2 w = p - points[i];
            const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            best = std::min(best, glm::dot(b, b));
            // The edge's lower end counts and its upper end does not, so a horizontal ray through
            // a shared corner is not counted twice. Each edge crossed on one side of p flips the
            // sign; an odd number of flips means inside, whichever way the corners wind.
            const bool c1 = p.y >= points[i].y;
            const bool c2 = p.y < points[j].y;
            const bool c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                sign = -sign;
            }
        }
        return sign * std::sqrt(best);
    });
}

Shape Shape::Arc(glm::vec2 centre, float radius, float startAngle, float sweep, float halfWidth) {
    constexpr float kTau = 2.0f * Angle::kPi;
    const glm::vec2 start = centre + radius * glm::vec2(Angle::Cos(startAngle), Angle::Sin(startAngle));
    const float endAngle = startAngle + sweep;
    const glm::vec2 end = centre + radius * glm::vec2(Angle::Cos(endAngle), Angle::Sin(endAngle));
    return Shape([=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        float t = Angle::Atan2(d.y, d.x) - startAngle;
        // Wraps the angle from the start into one turn from 0, so it compares directly with sweep:
        // -270 degrees becomes 90. This expects a sweep that is not negative.
        t = t - kTau * std::floor(t / kTau);
        if (t <= sweep) {
            return std::abs(glm::length(d) - radius) - halfWidth;
        }
        // Beyond the sweep the nearest part of the stroke is one of its ends, which gives the
        // round caps.
        return std::min(glm::length(p - start), glm::length(p - end)) - halfWidth;
    });
}

Shape Shape::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    return Shape([=](glm::vec2 p) {
        const glm::vec2 q = p - centre;
        // k0 is 1 on the edge, and dividing by k1 turns the excess into approximate pixels. For
        // radii (2, 1) and an offset of (4, 0), k0 = 2 and k1 = 1, giving 2.
        const float k0 = glm::length(q / radii);
        const float k1 = glm::length(q / (radii * radii));
        // At the exact centre k1 is 0, so the distance to the nearest edge is returned directly.
        if (k1 <= 0.0f) {
            return -std::min(radii.x, radii.y);
        }
        return k0 * (k0 - 1.0f) / k1;
    });
}

// Corners alternate between the two radii, half a point's spacing apart: five points give ten
// corners at 36 degree steps. Fewer than two points leave too few corners, and Polygon throws.
Shape Shape::Star(glm::vec2 centre, float outerRadius, float innerRadius, int points) {
    std::vector<glm::vec2> corners;
    const float step = Angle::kPi / static_cast<float>(points);
    for (int i = 0; i < points * 2; ++i) {
        const float angle = Angle::kPi * 0.5f + step * static_cast<float>(i);
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        corners.push_back(centre + r * glm::vec2(Angle::Cos(angle), Angle::Sin(angle)));
    }
    return Polygon(std::move(corners));
}

Shape Shape::RegularPolygon(glm::vec2 centre, float radius, int sides, float startAngle) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < sides; ++i) {
        const float angle =
            startAngle + 2.0f * Angle::kPi * static_cast<float>(i) / static_cast<float>(sides);
        corners.push_back(centre + radius * glm::vec2(Angle::Cos(angle), Angle::Sin(angle)));
    }
    return Polygon(std::move(corners));
}

Shape Shape::operator|(const Shape& other) const {
    return Shape([a = _field, b = other._field](glm::vec2 p) { return std::min((*a)(p), (*b)(p)); });
}

Shape Shape::operator&(const Shape& other) const {
    return Shape([a = _field, b = other._field](glm::vec2 p) { return std::max((*a)(p), (*b)(p)); });
}

Shape Shape::operator-(const Shape& other) const {
    // Negating the other field swaps its inside and outside, so the maximum keeps only what lies
    // in this shape and out of the other.
    return Shape([a = _field, b = other._field](glm::vec2 p) { return std::max((*a)(p), -(*b)(p)); });
}

Shape Shape::Grown(float distance) const {
    return Shape([a = _field, distance](glm::vec2 p) { return (*a)(p)-distance; });
}

Shape Shape::Outline(float halfWidth) const {
    return Shape([a = _field, halfWidth](glm::vec2 p) { return std::abs((*a)(p)) - halfWidth; });
}

Shape Shape::Translated(glm::vec2 offset) const {
    // The sample point moves the opposite way, which makes the shape appear moved by offset.
    return Shape([a = _field, offset](glm::vec2 p) { return (*a)(p - offset); });
}

Shape Shape::Rotated(float radians, glm::vec2 pivot) const {
    const float c = Angle::Cos(radians);
    const float s = Angle::Sin(radians);
    return Shape([a = _field, c, s, pivot](glm::vec2 p) {
        const glm::vec2 q = p - pivot;
        // Inverse rotation of the sample point turns the shape forward.
        return (*a)(pivot + glm::vec2(c * q.x + s * q.y, -s * q.x + c * q.y));
    });
}

Shape Shape::Scaled(float factor, glm::vec2 pivot) const {
    if (factor <= 0.0f) {
        throw std::invalid_argument("Shape scale must be positive");
    }
    // The result is multiplied back so that it stays in canvas pixels. A unit circle scaled by 2
    // and sampled 3 from its centre is read at 1.5, gives 0.5, and returns 1.
    return Shape(
        [a = _field, factor, pivot](glm::vec2 p) { return (*a)(pivot + (p - pivot) / factor) * factor; });
}

} // namespace Tools
