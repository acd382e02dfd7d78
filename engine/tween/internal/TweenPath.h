#pragma once
// The geometry of a path tween: segments from a start point through waypoints (straight, Catmull-Rom,
// or cubic Bezier with waypoints [end, control 1, control 2] per segment), walked at constant speed
// through a table of arc lengths sampled per segment.
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/PathType.h"

namespace Engine::TweenInternal {

class TweenPath {
public:
    // Replaces the path. A Bezier list whose length is not a multiple of 3 loses its incomplete last
    // segment (logged).
    void Build(const glm::vec3& start, const std::vector<glm::vec3>& waypoints, PathType type,
               int resolution);

    // The point at a fraction 0..1 of the path's length (clamped); exactly the last point at 1.
    glm::vec3 PointAt(float fraction) const;
    float Length() const { return _cumulative.empty() ? 0.0f : _cumulative.back(); }
    const glm::vec3& Start() const { return _start; }
    const glm::vec3& End() const { return _end; }

private:
    glm::vec3 SegmentPoint(std::size_t segment, float s) const;

    PathType _type = PathType::Linear;
    glm::vec3 _start{0.0f};
    glm::vec3 _end{0.0f};
    // Start then waypoints (Bezier: start then the groups of three).
    std::vector<glm::vec3> _points;
    std::size_t _segments = 0;
    int _resolution = 1;
    // Path length up to each sample: _segments * _resolution + 1 entries.
    std::vector<float> _cumulative;
};

} // namespace Engine::TweenInternal
