/*
 * Builds icon outlines as Shape values in a unit space centred on the origin, reaching roughly
 * from -1 to 1 with y pointing up. Simple parts are joined with | and cut with -, and no colour or
 * pixel size is involved. Place then scales a finished icon and moves it to its position on a
 * canvas. The functions keep no state, so they can be called in any order and their results
 * combined.
 */
#include "tools/generate_sprites/Pictogram.h"

#include <vector>

#include <glm/geometric.hpp>

#include "tools/generate_sprites/Angle.h"

namespace Tools::Pictogram {

namespace {

using glm::vec2;

constexpr float kPi = Angle::kPi;

// Tilts the ellipse about its own centre, so the head stays where the caller put it. The stems
// below sit 0.235 to the right of this centre, which keeps them overlapping the head's right side.
Shape NoteHead(vec2 centre) {
    return Shape::Ellipse(centre, vec2(0.3f, 0.21f)).Rotated(Angle::Radians(25.0f), centre);
}

} // namespace

Shape Place(const Shape& unitShape, glm::vec2 centre, float halfExtent) {
    // Scaling about the origin must come before the move, or the centre would be scaled too. With
    // centre (64, 64) and halfExtent 40, the point (0.5, 0) becomes (20, 0) and then (84, 64).
    return unitShape.Scaled(halfExtent, vec2(0.0f)).Translated(centre);
}

Shape Heart() {
    std::vector<vec2> points;
    constexpr int kSteps = 96;
    // Stops before a full turn because the polygon closes itself; a point at 2 pi would repeat the
    // first.
    for (int i = 0; i < kSteps; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(kSteps);
        const float s = Angle::Sin(t);
        // The well-known parametric heart curve: x reaches 16 either way, and y runs from -17 to
        // about 11.9.
        const float x = 16.0f * s * s * s;
        const float y = 13.0f * Angle::Cos(t) - 5.0f * Angle::Cos(2.0f * t) - 2.0f * Angle::Cos(3.0f * t) -
                        Angle::Cos(4.0f * t);
        // Adding 2.5 evens out the vertical range to about -14.5 to 14.4. Dividing by 16 and
        // multiplying by 0.95 then puts the widest points at x -0.95 and 0.95.
        points.push_back(vec2(x, y + 2.5f) * (0.95f / 16.0f));
    }
    return Shape::Polygon(std::move(points));
}

Shape Star() {
    return Shape::Star(vec2(0.0f, 0.08f), 0.9f, 0.4f, 5).Grown(0.08f);
}

Shape Tick() {
    return Shape::Strokes({{{-0.62f, 0.02f}, {-0.2f, -0.42f}, {0.66f, 0.5f}}}, 0.16f);
}

Shape Cross(float weight) {
    // Two separate lists give two strokes; one list of four points would also draw a line joining
    // them.
    return Shape::Strokes({{{-0.6f, -0.6f}, {0.6f, 0.6f}}, {{-0.6f, 0.6f}, {0.6f, -0.6f}}}, weight);
}

Shape Arrow() {
    // The shaft ends at x 0.3, past the head's back edge at 0.18, so no seam shows between them.
    const Shape shaft = Shape::Segment(vec2(-0.72f, 0.0f), vec2(0.3f, 0.0f), 0.15f);
    const Shape head = Shape::Polygon({{0.8f, 0.0f}, {0.18f, 0.6f}, {0.18f, -0.6f}}).Grown(0.05f);
    return shaft | head;
}

Shape Gear() {
    Shape gear = Shape::Circle(vec2(0.0f), 0.62f);
    for (int i = 0; i < 8; ++i) {
        // The turn applies to the tooth alone, before it joins the gear. Each tooth spans 0.56 to
        // 0.96 from the centre, so it sinks 0.06 into the disc of radius 0.62.
        gear = gear | Shape::Box(vec2(0.76f, 0.0f), vec2(0.2f, 0.16f), 0.05f)
                          .Rotated(static_cast<float>(i) * kPi / 4.0f, vec2(0.0f));
    }
    // The hole is cut last, after all the teeth have been joined.
    return gear - Shape::Circle(vec2(0.0f), 0.27f);
}

Shape Speaker() {
    const Shape body = Shape::Box(vec2(-0.6f, 0.0f), vec2(0.16f, 0.26f), 0.05f);
    const Shape cone =
        Shape::Polygon({{-0.5f, 0.26f}, {0.0f, 0.66f}, {0.0f, -0.66f}, {-0.5f, -0.26f}}).Grown(0.05f);
    return body | cone;
}

Shape SoundWaves() {
    // Arcs take a start angle and a sweep, not an end: -45 with a sweep of 90 ends at 45. Both
    // begin to the right of Speaker's cone, so the two icons can be joined without touching.
    return Shape::Arc(vec2(-0.1f, 0.0f), 0.4f, Angle::Radians(-45.0f), Angle::Radians(90.0f), 0.08f) |
           Shape::Arc(vec2(-0.1f, 0.0f), 0.72f, Angle::Radians(-48.0f), Angle::Radians(96.0f), 0.08f);
}

Shape NoteQuarter() {
    const vec2 head(-0.2f, -0.55f);
    // The stem starts at y -0.56, about level with the head's centre, so its square end is hidden
    // in the head.
    return NoteHead(head) | Shape::Box(vec2(0.035f, 0.1f), vec2(0.06f, 0.66f));
}

Shape Note() {
    // The flag starts inside the stem, just below its top at 0.76.
    const Shape flag = Shape::Strokes(
        {{{0.04f, 0.7f}, {0.22f, 0.52f}, {0.42f, 0.32f}, {0.46f, 0.1f}, {0.38f, -0.05f}}}, 0.08f);
    return NoteQuarter() | flag;
}

Shape NotePair() {
    const Shape left = NoteHead(vec2(-0.5f, -0.55f)) | Shape::Box(vec2(-0.265f, 0.05f), vec2(0.06f, 0.62f));
    const Shape right = NoteHead(vec2(0.42f, -0.4f)) | Shape::Box(vec2(0.655f, 0.2f), vec2(0.06f, 0.62f));
    // The beam's corners match the outer edges and tops of the stems: -0.265 - 0.06 = -0.325 at
    // height 0.67, and 0.655 + 0.06 = 0.715 at 0.82. Moving a head or stem means moving these too.
    const Shape beam = Shape::Polygon({{-0.325f, 0.67f}, {0.715f, 0.82f}, {0.715f, 0.56f}, {-0.325f, 0.41f}});
    return left | right | beam;
}

Shape Lock() {
    // A half circle with two straight legs down to y 0. The body's top is at 0.13, so the legs end
    // inside it.
    const Shape shackle = Shape::Arc(vec2(0.0f, 0.25f), 0.38f, 0.0f, kPi, 0.11f) |
                          Shape::Segment(vec2(-0.38f, 0.25f), vec2(-0.38f, 0.0f), 0.11f) |
                          Shape::Segment(vec2(0.38f, 0.25f), vec2(0.38f, 0.0f), 0.11f);
    const Shape body = Shape::Box(vec2(0.0f, -0.37f), vec2(0.62f, 0.5f), 0.12f);
    const Shape keyhole =
        Shape::Circle(vec2(0.0f, -0.27f), 0.12f) | Shape::Box(vec2(0.0f, -0.47f), vec2(0.05f, 0.18f), 0.03f);
    // In C++ - binds tighter than |, so without the brackets the keyhole would be cut from the
    // body alone.
    return (shackle | body) - keyhole;
}

Shape Home() {
    const Shape roof = Shape::Polygon({{-0.95f, 0.08f}, {0.0f, 0.88f}, {0.95f, 0.08f}}).Grown(0.03f);
    const Shape chimney = Shape::Box(vec2(0.5f, 0.55f), vec2(0.1f, 0.22f));
    const Shape walls = Shape::Box(vec2(0.0f, -0.42f), vec2(0.64f, 0.48f), 0.05f);
    // The door reaches y -0.92, below the walls' bottom at -0.9, so the opening runs through to
    // the ground.
    const Shape door = Shape::Box(vec2(0.0f, -0.6f), vec2(0.17f, 0.32f), 0.06f);
    return (roof | chimney | walls) - door;
}

Shape Play() {
    return Shape::Polygon({{-0.45f, -0.72f}, {0.78f, 0.0f}, {-0.45f, 0.72f}}).Grown(0.07f);
}

Shape Pause() {
    return Shape::Box(vec2(-0.32f, 0.0f), vec2(0.17f, 0.7f), 0.06f) |
           Shape::Box(vec2(0.32f, 0.0f), vec2(0.17f, 0.7f), 0.06f);
}

Shape Retry() {
    const float start = Angle::Radians(60.0f);
    // Starts at 60 degrees and sweeps 265 anticlockwise to 325, leaving a 95 degree gap for the
    // arrow head.
    const Shape arc = Shape::Arc(vec2(0.0f), 0.6f, start, Angle::Radians(265.0f), 0.12f);
    const vec2 radial(Angle::Cos(start), Angle::Sin(start));
    // Turning the radial direction a quarter clockwise gives the tangent that points into the gap,
    // so the head follows the circle if start changes.
    const vec2 clockwise(radial.y, -radial.x);
    const vec2 at = radial * 0.6f;
    // The tip lies 0.36 ahead of the arc's start and the base 0.06 behind it, which overlaps the
    // stroke.
    const Shape head = Shape::Polygon({at + clockwise * 0.36f, at + radial * 0.32f - clockwise * 0.06f,
                                       at - radial * 0.32f - clockwise * 0.06f})
                           .Grown(0.03f);
    return arc | head;
}

Shape Hand() {
    Shape hand = Shape::Box(vec2(0.05f, -0.35f), vec2(0.44f, 0.45f), 0.22f);
    const float xs[4] = {-0.28f, -0.06f, 0.16f, 0.38f};
    const float tips[4] = {0.5f, 0.72f, 0.74f, 0.56f};
    for (int i = 0; i < 4; ++i) {
        // Fingers start at y -0.2, inside the palm whose top is at 0.1, and xs and tips are read
        // in pairs.
        hand = hand | Shape::Segment(vec2(xs[i], -0.2f), vec2(xs[i], tips[i]), 0.1f);
    }
    return hand | Shape::Segment(vec2(-0.3f, -0.45f), vec2(-0.72f, 0.02f), 0.11f);
}

Shape Trophy() {
    const Shape cup = Shape::Polygon({{-0.55f, 0.82f},
                                      {0.55f, 0.82f},
                                      {0.42f, 0.1f},
                                      {0.16f, -0.15f},
                                      {-0.16f, -0.15f},
                                      {-0.42f, 0.1f}})
                          .Grown(0.04f);
    // Half circles facing outward: the left one sweeps from 90 to 270 degrees, the right one from
    // -90 to 90.
    const Shape handles = Shape::Arc(vec2(-0.52f, 0.45f), 0.22f, Angle::Radians(90.0f), kPi, 0.07f) |
                          Shape::Arc(vec2(0.52f, 0.45f), 0.22f, Angle::Radians(-90.0f), kPi, 0.07f);
    const Shape stem = Shape::Box(vec2(0.0f, -0.35f), vec2(0.09f, 0.22f));
    const Shape base = Shape::Box(vec2(0.0f, -0.72f), vec2(0.42f, 0.13f), 0.05f);
    return cup | handles | stem | base;
}

Shape Stopwatch() {
    const vec2 centre(0.0f, -0.1f);
    const Shape rim = Shape::Ring(centre, 0.66f, 0.11f);
    const Shape crown = Shape::Box(vec2(0.0f, 0.7f), vec2(0.1f, 0.12f)) |
                        Shape::Box(vec2(0.0f, 0.86f), vec2(0.24f, 0.07f), 0.03f);
    // Turned about its own centre, so it leans outward without leaving its place on the rim.
    const Shape button = Shape::Box(vec2(0.58f, 0.5f), vec2(0.08f, 0.12f), 0.03f)
                             .Rotated(Angle::Radians(-45.0f), vec2(0.58f, 0.5f));
    // One stroke bends at the centre and forms both hands; the small disc covers the joint.
    const Shape hands =
        Shape::Strokes({{{0.0f, 0.32f}, centre, {0.3f, -0.1f}}}, 0.07f) | Shape::Circle(centre, 0.1f);
    return rim | crown | button | hands;
}

Shape Target() {
    return Shape::Ring(vec2(0.0f), 0.78f, 0.1f) | Shape::Ring(vec2(0.0f), 0.46f, 0.1f) |
           Shape::Circle(vec2(0.0f), 0.17f);
}

Shape Lightning() {
    return Shape::Polygon(
        {{0.18f, 0.95f}, {-0.55f, -0.1f}, {-0.05f, -0.1f}, {-0.22f, -0.95f}, {0.55f, 0.15f}, {0.05f, 0.15f}});
}

Shape Vibration() {
    const Shape phone = Shape::Box(vec2(0.0f), vec2(0.3f, 0.6f), 0.1f) -
                        Shape::Box(vec2(0.0f, 0.04f), vec2(0.2f, 0.42f), 0.03f);
    const std::vector<vec2> left = {
        {-0.5f, 0.42f}, {-0.64f, 0.21f}, {-0.5f, 0.0f}, {-0.64f, -0.21f}, {-0.5f, -0.42f}};
    std::vector<vec2> right;
    for (const vec2 p : left) {
        // Negating x mirrors the zigzag, so only the left side needs editing.
        right.push_back(vec2(-p.x, p.y));
    }
    return phone | Shape::Strokes({left, right}, 0.06f);
}

Shape Eraser() {
    const Shape felt = Shape::Box(vec2(0.0f, -0.32f), vec2(0.8f, 0.2f), 0.07f);
    const Shape grip = Shape::Box(vec2(0.0f, 0.17f), vec2(0.68f, 0.25f), 0.18f);
    // The felt's top at -0.12 and the grip's bottom at -0.08 leave a thin gap between the parts.
    // Turning them together keeps it even.
    return (felt | grip).Rotated(Angle::Radians(15.0f), vec2(0.0f));
}

Shape Crosshair() {
    const float w = 0.08f;
    return Shape::Ring(vec2(0.0f), 0.55f, w) | Shape::Circle(vec2(0.0f), 0.1f) |
           Shape::Strokes({{{0.28f, 0.0f}, {0.9f, 0.0f}},
                           {{-0.28f, 0.0f}, {-0.9f, 0.0f}},
                           {{0.0f, 0.28f}, {0.0f, 0.9f}},
                           {{0.0f, -0.28f}, {0.0f, -0.9f}}},
                          w);
}

Shape Jump() {
    const Shape head = Shape::Polygon({{0.0f, 0.88f}, {-0.6f, 0.2f}, {0.6f, 0.2f}}).Grown(0.04f);
    const Shape shaft = Shape::Box(vec2(0.0f, -0.1f), vec2(0.16f, 0.36f), 0.04f);
    // The ground's top is at -0.69 and the shaft ends at -0.46, so the arrow appears to have left
    // the ground.
    const Shape ground = Shape::Box(vec2(0.0f, -0.78f), vec2(0.7f, 0.09f), 0.09f);
    return head | shaft | ground;
}

Shape Throw() {
    const vec2 centre(0.3f, 0.3f);
    const vec2 along = glm::normalize(vec2(1.0f, 1.0f));
    // A quarter turn of the flight direction, used to space the trails side by side.
    const vec2 across(-along.y, along.x);
    std::vector<std::vector<glm::vec2>> lines;
    for (int k = -1; k <= 1; ++k) {
        const float offset = 0.27f * static_cast<float>(k);
        const float length = k == 0 ? 1.25f : 1.05f;
        // Trails lie behind the ball and stop 0.58 from its centre, clear of its radius of 0.38.
        // The middle one is 1.25 - 0.58 = 0.67 long and the outer two 0.47.
        lines.push_back(
            {centre - along * length + across * offset, centre - along * 0.58f + across * offset});
    }
    return Shape::Circle(centre, 0.38f) | Shape::Strokes(std::move(lines), 0.07f);
}

Shape Slash() {
    return Shape::Segment(vec2(-0.78f, 0.78f), vec2(0.78f, -0.78f), 0.1f);
}

} // namespace Tools::Pictogram
