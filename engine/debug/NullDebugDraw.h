#pragma once
// The debug-draw sink that drops everything: current while no front end or test installs another.
#include "engine/debug/IDebugDraw.h"

namespace Engine {

class NullDebugDraw final : public IDebugDraw {
public:
    // Each call does nothing.
    void DrawLine(const Vector3&, const Vector3&, const Color&, float) override {}
    void DrawBox(const Vector3&, const Vector3&, const Quaternion&, const Color&, float) override {}
    void DrawSphere(const Vector3&, float, const Color&, float) override {}
    void DrawCapsule(const Vector3&, const Vector3&, float, const Color&, float) override {}
    void DrawArrow(const Vector3&, const Vector3&, const Color&, float) override {}
    void DrawText(const Vector3&, std::string_view, const Color&, float) override {}
};

} // namespace Engine
