/*
 * Turns waypoints into a path that can be read at constant speed. Build lays out the points and
 * walks every segment once, summing the distances between samples into a table. PointAt searches
 * that table for the wanted distance, finds the segment and its local parameter, and lets
 * SegmentPoint evaluate the curve. Build must run first for a useful path; before that PointAt
 * returns the zero start.
 */
#include "engine/tween/internal/TweenPath.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"

namespace Engine::TweenInternal {

void TweenPath::Build(const glm::vec3& start, const std::vector<glm::vec3>& waypoints, PathType type,
                      int resolution) {
    _type = type;
    _start = start;
    _points.clear();
    // The start takes index 0, so waypoint i sits at i + 1 and Bezier group k begins at 1 + 3 * k.
    // SegmentPoint relies on this.
    _points.push_back(start);
    std::size_t usable = waypoints.size();
    if (type == PathType::CubicBezier && usable % 3 != 0) {
        Log::Error(
            "Bezier path waypoints must come in threes (end, control 1, control 2); the incomplete last "
            "segment is ignored.");
        usable -= usable % 3;
    }
    _points.insert(_points.end(), waypoints.begin(), waypoints.begin() + static_cast<std::ptrdiff_t>(usable));
    _segments = type == PathType::CubicBezier ? usable / 3 : usable;
    // A Bezier group lists its end before its controls, so the path does not end on the last
    // point: with 6 waypoints the end is _points[4].
    _end = _segments == 0
               ? start
               : (type == PathType::CubicBezier ? _points[1 + 3 * (_segments - 1)] : _points.back());
    // Straight segments need no samples inside them: their length is exact.
    _resolution = type == PathType::Linear ? 1 : std::max(1, resolution);

    // The leading 0 gives the search in PointAt an entry at or before every distance.
    _cumulative.assign(1, 0.0f);
    _cumulative.reserve(_segments * static_cast<std::size_t>(_resolution) + 1);
    glm::vec3 previous = start;
    for (std::size_t segment = 0; segment < _segments; ++segment) {
        for (int step = 1; step <= _resolution; ++step) {
            const glm::vec3 point =
                SegmentPoint(segment, static_cast<float>(step) / static_cast<float>(_resolution));
            // Adds straight chords between samples, so a curve's length is approximate and a
            // higher resolution brings it closer.
            _cumulative.push_back(_cumulative.back() + glm::distance(previous, point));
            previous = point;
        }
    }
}

glm::vec3 TweenPath::PointAt(float fraction) const {
    // The negated test also sends a NaN fraction to the start.
    if (_segments == 0 || !(fraction > 0.0f)) {
        return _start;
    }
    if (fraction >= 1.0f) {
        return _end;
    }
    const float length = Length();
    // All samples coincide, so there is no distance to divide up.
    if (length <= 0.0f) {
        return _start;
    }
    const float distance = fraction * length;
    const auto after = std::upper_bound(_cumulative.begin(), _cumulative.end(), distance);
    // Entry 0 is never above the distance, so the subtraction cannot wrap, and the min keeps
    // sample + 1 inside the table if rounding lands on the full length. With a table of 0, 2, 6
    // and fraction 0.5, distance 3 falls in sample 1, a quarter of the way in.
    const std::size_t sample =
        std::min(static_cast<std::size_t>(after - _cumulative.begin()) - 1, _cumulative.size() - 2);
    const float from = _cumulative[sample];
    const float span = _cumulative[sample + 1] - from;
    const float within = span > 0.0f ? (distance - from) / span : 0.0f;
    // With resolution 4, sample 6 is step 2 of segment 1; halfway inside it the parameter is 2.5 /
    // 4 = 0.625.
    const std::size_t segment = sample / static_cast<std::size_t>(_resolution);
    const float step = static_cast<float>(sample % static_cast<std::size_t>(_resolution));
    return SegmentPoint(segment, (step + within) / static_cast<float>(_resolution));
}

glm::vec3 TweenPath::SegmentPoint(std::size_t segment, float s) const {
    switch (_type) {
    case PathType::Linear:
        return _points[segment] + (_points[segment + 1] - _points[segment]) * s;
    case PathType::CatmullRom: {
        const std::size_t last = _points.size() - 1;
        const glm::vec3& p1 = _points[segment];
        const glm::vec3& p2 = _points[segment + 1];
        // Beyond the ends, mirror the neighbour so the curve leaves and arrives along its chord.
        const glm::vec3 p0 = segment > 0 ? _points[segment - 1] : p1 * 2.0f - p2;
        const glm::vec3 p3 = segment + 2 <= last ? _points[segment + 2] : p2 * 2.0f - p1;
        const float s2 = s * s;
        const float s3 = s2 * s;
        // Gives p1 at s = 0 and p2 at s = 1, so the curve passes through every waypoint.
        return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                       (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
    }
    case PathType::CubicBezier: {
        const glm::vec3& from = segment == 0 ? _points[0] : _points[1 + 3 * (segment - 1)];
        const glm::vec3& to = _points[1 + 3 * segment];
        const glm::vec3& control1 = _points[2 + 3 * segment];
        const glm::vec3& control2 = _points[3 + 3 * segment];
        const float u = 1.0f - s;
        return u * u * u * from + 3.0f * u * u * s * control1 + 3.0f * u * s * s * control2 + s * s * s * to;
    }
    }
    return _points[segment];
}

} // namespace Engine::TweenInternal
