#pragma once
// The sink of debug drawing, owned by the engine core: physics, navigation and gameplay draw world-space
// lines, shapes and text into DebugDraw::Current(); a front end implements it to show them, the
// recording implementation keeps them for tests and headless runs. Main thread only.
//
// Duration is in seconds of real (unscaled) time that a shape stays drawn; 0 or less draws it for the
// frame it was sent in only.
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace Engine {

class IDebugDraw {
public:
    virtual ~IDebugDraw() = default;

    // A segment between two world points.
    virtual void DrawLine(const Vector3& from, const Vector3& to, const Color& color,
                          float duration = 0.0f) = 0;
    // An oriented box: world centre, half-size along each local axis, rotation of those axes.
    virtual void DrawBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                         const Color& color, float duration = 0.0f) = 0;
    // A sphere of the radius around the world centre.
    virtual void DrawSphere(const Vector3& center, float radius, const Color& color,
                            float duration = 0.0f) = 0;
    // A capsule: the points within radius of the segment from a to b.
    virtual void DrawCapsule(const Vector3& a, const Vector3& b, float radius, const Color& color,
                             float duration = 0.0f) = 0;
    // A segment with an arrow head at to.
    virtual void DrawArrow(const Vector3& from, const Vector3& to, const Color& color,
                           float duration = 0.0f) = 0;
    // A label anchored at a world position (drawn facing the viewer).
    virtual void DrawText(const Vector3& position, std::string_view text, const Color& color,
                          float duration = 0.0f) = 0;
};

} // namespace Engine
