#pragma once
// A debug-draw sink that keeps every call, in order, so a test or a headless run can look at what was
// drawn afterwards.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/debug/DebugDrawCommand.h"
#include "engine/debug/IDebugDraw.h"

namespace Engine {

class RecordingDebugDraw final : public IDebugDraw {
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

    // Every call since construction or the last Clear, oldest first.
    const std::vector<DebugDrawCommand>& GetCommands() const { return _commands; }
    // How many recorded calls drew that shape.
    std::size_t Count(DebugShape shape) const;
    // Forgets every recorded call.
    void Clear() { _commands.clear(); }
    // One line per call ("Sphere frame=3 a=(0, 1, 0) r=0.5 color=FF0000FF duration=0"), for dumps.
    std::string ToText() const;

private:
    DebugDrawCommand& Record(DebugShape shape, const Color& color, float duration);

    std::vector<DebugDrawCommand> _commands;
};

} // namespace Engine
