/*
 * Keeps each draw call as a command in a list instead of showing it, and can count the list by
 * shape or print it as text. Every Draw method goes through Record, which appends a command with
 * the shared fields, and then fills in the geometry its shape uses. Counting and printing leave
 * the list unchanged.
 */
#include "engine/debug/RecordingDebugDraw.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

std::string VectorText(const Vector3& v) {
    return Format("({0}, {1}, {2})", v.x, v.y, v.z);
}

} // namespace

// Appends a command and hands it back for the caller to complete. Callers fill it in before
// anything else is recorded, so no reference is held while the list grows.
DebugDrawCommand& RecordingDebugDraw::Record(DebugShape shape, const Color& color, float duration) {
    DebugDrawCommand& command = _commands.emplace_back();
    command.Shape = shape;
    command.Color = color;
    command.Duration = duration;
    // Asks for the world without requiring one, since Current would throw; shapes can thus be
    // recorded outside any world.
    if (const World* world = World::CurrentOrNull()) {
        command.Frame = world->GetTime().FrameCount;
    }
    return command;
}

void RecordingDebugDraw::DrawLine(const Vector3& from, const Vector3& to, const Color& color,
                                  float duration) {
    DebugDrawCommand& command = Record(DebugShape::Line, color, duration);
    command.A = from;
    command.B = to;
}

void RecordingDebugDraw::DrawBox(const Vector3& center, const Vector3& halfExtents,
                                 const Quaternion& rotation, const Color& color, float duration) {
    DebugDrawCommand& command = Record(DebugShape::Box, color, duration);
    command.A = center;
    command.HalfExtents = halfExtents;
    command.Rotation = rotation;
}

void RecordingDebugDraw::DrawSphere(const Vector3& center, float radius, const Color& color, float duration) {
    DebugDrawCommand& command = Record(DebugShape::Sphere, color, duration);
    command.A = center;
    command.Radius = radius;
}

void RecordingDebugDraw::DrawCapsule(const Vector3& a, const Vector3& b, float radius, const Color& color,
                                     float duration) {
    DebugDrawCommand& command = Record(DebugShape::Capsule, color, duration);
    command.A = a;
    command.B = b;
    command.Radius = radius;
}

void RecordingDebugDraw::DrawArrow(const Vector3& from, const Vector3& to, const Color& color,
                                   float duration) {
    DebugDrawCommand& command = Record(DebugShape::Arrow, color, duration);
    command.A = from;
    command.B = to;
}

void RecordingDebugDraw::DrawText(const Vector3& position, std::string_view text, const Color& color,
                                  float duration) {
    DebugDrawCommand& command = Record(DebugShape::Text, color, duration);
    command.A = position;
    // Copies the characters into the command, so the caller's buffer need not outlive the call.
    command.Text = text;
}

std::size_t RecordingDebugDraw::Count(DebugShape shape) const {
    return static_cast<std::size_t>(std::count_if(
        _commands.begin(), _commands.end(), [shape](const DebugDrawCommand& c) { return c.Shape == shape; }));
}

// Writes one line per command in recording order: the shared start, the fields of that shape, then
// colour and duration. An empty list gives an empty string.
std::string RecordingDebugDraw::ToText() const {
    std::string text;
    for (const DebugDrawCommand& c : _commands) {
        // Every shape stores its first point or centre in A, so this part needs no case of its
        // own.
        text += Format("{0} frame={1} a={2}", EnumToString(c.Shape), c.Frame, VectorText(c.A));
        // There is no default case: a shape added to the enum prints only the shared fields until
        // it gets a case here.
        switch (c.Shape) {
        case DebugShape::Line:
        case DebugShape::Arrow:
            text += " b=" + VectorText(c.B);
            break;
        case DebugShape::Box:
            // The rotation is printed with w last.
            text += " half=" + VectorText(c.HalfExtents) +
                    Format(" rotation=({0}, {1}, {2}, {3})", c.Rotation.x, c.Rotation.y, c.Rotation.z,
                           c.Rotation.w);
            break;
        case DebugShape::Sphere:
            text += Format(" r={0}", c.Radius);
            break;
        case DebugShape::Capsule:
            text += " b=" + VectorText(c.B) + Format(" r={0}", c.Radius);
            break;
        case DebugShape::Text:
            text += " text=\"" + c.Text + "\"";
            break;
        }
        text += Format(" color={0} duration={1}\n", Color::ToHtmlStringRGBA(c.Color), c.Duration);
    }
    return text;
}

} // namespace Engine
