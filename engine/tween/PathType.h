#pragma once
// Shape and options of path tweens (TransformTweens::Path and LocalPath).
#include <glm/vec3.hpp>

#include "engine/core/Enum.h"

namespace Engine {

enum class PathType {
    // Straight lines between the points.
    Linear,
    // A smooth curve through every point (Catmull-Rom).
    CatmullRom,
    // Cubic Bezier segments; waypoints come in threes per segment: end, first control, second control.
    CubicBezier
};

// How a path tween orients its target when OrientToPath is set.
enum class PathMode {
    // +Z along the path, +Y as close to the up vector as possible.
    Full3D,
    // Turns about +Y only: +Z along the path seen from above.
    TopDown2D,
    // Turns about +Z only: +X along the path in the XY plane (a side view).
    SideScroller2D
};

struct PathOptions {
    PathType Type = PathType::Linear;
    PathMode Mode = PathMode::Full3D;
    // Samples per segment of the table that makes the target move at constant speed (at least 1).
    int Resolution = 10;
    // Turn the target along the path while it moves.
    bool OrientToPath = false;
    // How far ahead along the path the target looks, as a fraction of the whole path (0..1).
    float LookAhead = 0.01f;
    // The up vector of Full3D orientation.
    glm::vec3 Up{0.0f, 1.0f, 0.0f};
};

} // namespace Engine

ENGINE_ENUM(Engine::PathType, "PathType", "Engine.PathType",
            {{"Linear", 0}, {"CatmullRom", 1}, {"CubicBezier", 2}})
ENGINE_ENUM(Engine::PathMode, "PathMode", "Engine.PathMode",
            {{"Full3D", 0}, {"TopDown2D", 1}, {"SideScroller2D", 2}})
