#pragma once
// The front end's debug-draw sink: every shape becomes world-space line segments (and labels) kept
// for its duration in unscaled seconds, or for the frame it was sent in when the duration is 0 or
// less. The owner calls EndFrame after drawing each frame to age and drop them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/IDebugDraw.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace Engine {

struct DebugSegment {
    Vector3 From{0.0f};
    Vector3 To{0.0f};
    Engine::Color Color;
    // Seconds left to show; 0 or less: until the end of the current frame.
    float Remaining = 0.0f;
};

struct DebugLabel {
    Vector3 Position{0.0f};
    std::string Text;
    Engine::Color Color;
    float Remaining = 0.0f;
};

class DebugDrawBuffer final : public IDebugDraw {
public:
    void DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration) override;
    void DrawBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                 const Color& color, float duration) override;
    void DrawSphere(const Vector3& center, float radius, const Color& color, float duration) override;
    void DrawCapsule(const Vector3& a, const Vector3& b, float radius, const Color& color,
                     float duration) override;
    void DrawArrow(const Vector3& from, const Vector3& to, const Color& color, float duration) override;
    void DrawText(const Vector3& position, std::string_view text, const Color& color,
                  float duration) override;

    // The segments to draw this frame.
    const std::vector<DebugSegment>& GetSegments() const { return _segments; }
    // The labels to draw this frame.
    const std::vector<DebugLabel>& GetLabels() const { return _labels; }
    // Ages everything by the frame's unscaled seconds and drops what has run out.
    void EndFrame(float unscaledDeltaTime);

private:
    void Circle(const Vector3& center, const Vector3& axisA, const Vector3& axisB, float radius,
                const Color& color, float duration);

    std::vector<DebugSegment> _segments;
    std::vector<DebugLabel> _labels;
};

} // namespace Engine
