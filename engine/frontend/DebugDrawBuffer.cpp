/*
 * Breaks every shape down into line segments that DrawLine appends to one list, while text goes to
 * a second list of labels. Both lists fill up during a frame, are read when it is drawn and are
 * then aged by EndFrame. Calling EndFrame before drawing would drop shapes sent with a duration of
 * 0 before they were seen.
 */
#include "engine/frontend/DebugDrawBuffer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

constexpr int kCircleSegments = 24;
constexpr float kTwoPi = 6.28318530718f;

} // namespace

void DebugDrawBuffer::DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration) {
    _segments.push_back({from, to, color, duration});
}

void DebugDrawBuffer::DrawBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation,
                              const Color& color, float duration) {
    Vector3 corners[8];
    // Bits 0, 1 and 2 of the index pick the sign along x, y and z: corner 5 (binary 101) lies at
    // +x, -y, +z. The offset is rotated before the centre is added, so the box turns about its own
    // centre.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local((i & 1) ? halfExtents.x : -halfExtents.x,
                            (i & 2) ? halfExtents.y : -halfExtents.y,
                            (i & 4) ? halfExtents.z : -halfExtents.z);
        corners[i] = center + rotation * local;
    }
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Corners whose indices differ in one bit share an edge. Going only from a clear bit
            // to a set one draws each of the 12 edges once: corner 0 links to 1, 2 and 4, corner 7
            // starts none.
            if ((i & bit) == 0) {
                DrawLine(corners[i], corners[i | bit], color, duration);
            }
        }
    }
}

// The axes must be perpendicular unit vectors for a round loop. Each chord spans 15 degrees, and
// the last one ends at the full turn, which closes the loop.
void DebugDrawBuffer::Circle(const Vector3& center, const Vector3& axisA, const Vector3& axisB, float radius,
                             const Color& color, float duration) {
    for (int i = 0; i < kCircleSegments; ++i) {
        const float a0 = kTwoPi * static_cast<float>(i) / kCircleSegments;
        const float a1 = kTwoPi * static_cast<float>(i + 1) / kCircleSegments;
        DrawLine(center + radius * (std::cos(a0) * axisA + std::sin(a0) * axisB),
                 center + radius * (std::cos(a1) * axisA + std::sin(a1) * axisB), color, duration);
    }
}

void DebugDrawBuffer::DrawSphere(const Vector3& center, float radius, const Color& color, float duration) {
    const Vector3 x(1, 0, 0);
    const Vector3 y(0, 1, 0);
    const Vector3 z(0, 0, 1);
    Circle(center, x, y, radius, color, duration);
    Circle(center, y, z, radius, color, duration);
    Circle(center, z, x, radius, color, duration);
}

void DebugDrawBuffer::DrawCapsule(const Vector3& a, const Vector3& b, float radius, const Color& color,
                                  float duration) {
    const Vector3 along = b - a;
    // Coinciding ends give no direction to normalise, so the axis falls back to up and the capsule
    // looks like a sphere.
    const Vector3 axis = glm::length(along) > 1e-6f ? glm::normalize(along) : Vector3(0, 1, 0);
    // The cross product vanishes when helper and axis are parallel, so a nearly vertical axis
    // takes x as its helper instead of y.
    const Vector3 helper = std::abs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    const Vector3 side = glm::normalize(glm::cross(axis, helper));
    const Vector3 other = glm::cross(axis, side);
    DrawSphere(a, radius, color, duration);
    DrawSphere(b, radius, color, duration);
    Circle(a, side, other, radius, color, duration);
    Circle(b, side, other, radius, color, duration);
    DrawLine(a + side * radius, b + side * radius, color, duration);
    DrawLine(a - side * radius, b - side * radius, color, duration);
    DrawLine(a + other * radius, b + other * radius, color, duration);
    DrawLine(a - other * radius, b - other * radius, color, duration);
}

void DebugDrawBuffer::DrawArrow(const Vector3& from, const Vector3& to, const Color& color, float duration) {
    DrawLine(from, to, color, duration);
    const Vector3 along = to - from;
    const float length = glm::length(along);
    // The division below needs a length; a shorter arrow keeps just its line.
    if (length < 1e-6f) {
        return;
    }
    const Vector3 axis = along / length;
    const Vector3 helper = std::abs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    const Vector3 side = glm::normalize(glm::cross(axis, helper));
    // The head scales with the arrow: at length 10 its two barbs reach 2 back and 1 to either
    // side.
    const float head = 0.2f * length;
    DrawLine(to, to - axis * head + side * head * 0.5f, color, duration);
    DrawLine(to, to - axis * head - side * head * 0.5f, color, duration);
}

void DebugDrawBuffer::DrawText(const Vector3& position, std::string_view text, const Color& color,
                               float duration) {
    _labels.push_back({position, std::string(text), color, duration});
}

void DebugDrawBuffer::EndFrame(float unscaledDeltaTime) {
    // The test also does the ageing, which works because remove_if applies it exactly once per
    // item. With 0.02 s frames, a duration of 0.05 falls to 0.03, 0.01 and -0.01, so the item is
    // drawn in three frames.
    auto expired = [unscaledDeltaTime](auto& item) {
        item.Remaining -= unscaledDeltaTime;
        return item.Remaining <= 0.0f;
    };
    _segments.erase(std::remove_if(_segments.begin(), _segments.end(), expired), _segments.end());
    _labels.erase(std::remove_if(_labels.begin(), _labels.end(), expired), _labels.end());
}

} // namespace Engine
