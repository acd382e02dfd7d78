// Stretchable UI pieces. They are white (greys for shading) so the UI tints them; their borders mark
// the corners that keep their size when sliced.

#include "tools/generate_sprites/Angle.h"
#include "tools/generate_sprites/Palette.h"
#include "tools/generate_sprites/SpriteCatalogue.h"

namespace Tools {

namespace {

using glm::vec2;

// These three levels fall from white through 0.72 to 0.6, so one tint colours a whole sprite while
// the lip and edge stay darker than the face.
constexpr Rgba kFace = Palette::kWhite;
constexpr Rgba kLip = Rgba::Grey(0.72f);
constexpr Rgba kEdge = Rgba::Grey(0.6f);

// A rounded button face over a darker lip below it, filling a w x h canvas.
void DrawLippedBox(Canvas& canvas, float radius, float lip, Rgba face) {
    // Leaves a 2 pixel margin once both boxes are shifted by half the lip. On a 128 square canvas
    // with lip 8, half is (62, 58): the lip box spans y 2 to 118 and the face 10 to 126, so 8
    // pixels of lip show at the bottom.
    const vec2 half = canvas.Size() * 0.5f - vec2(2.0f, 2.0f + lip * 0.5f);
    const vec2 centre = canvas.Centre();
    // The lip goes first because the face must cover all but its lower strip.
    canvas.Fill(Shape::Box(centre - vec2(0.0f, lip * 0.5f), half, radius), kLip);
    canvas.Fill(Shape::Box(centre + vec2(0.0f, lip * 0.5f), half, radius), face);
}

// A horizontal bar fill: colour fading darker toward the bottom, with a light band along the top.
void DrawBarFill(Canvas& canvas, Rgba top, Rgba bottom) {
    const vec2 c = canvas.Centre();
    // Height is fixed while width follows the canvas. At 128 x 64 the capsule covers x 2 to 126
    // and y 12 to 52, and its round ends finish at x 22, inside the 32 pixel borders its recipes
    // use.
    const Shape bar = Shape::Box(c, vec2(c.x - 2.0f, 20.0f), 20.0f);
    // The gradient's ends sit on the bar's own top and bottom edges, so the full colour range
    // falls inside the shape.
    canvas.Fill(bar, Gradient{vec2(0.0f, c.y + 20.0f), top, vec2(0.0f, c.y - 20.0f), bottom});
    // The highlight spans x 20 to 108 on a 128 wide canvas. Its rounded ends also lie within the
    // borders, so the stretched middle has the same cross-section throughout.
    canvas.Fill(Shape::Box(c + vec2(0.0f, 11.0f), vec2(c.x - 20.0f, 3.5f), 3.5f),
                Palette::kWhite.WithAlpha(0.35f));
}

// A glow around a bar-shaped hole, for the anger bar's mood backgrounds.
void DrawBarGlow(Canvas& canvas, Rgba inner, Rgba outer) {
    const vec2 c = canvas.Centre();
    // The 30 pixel inset leaves room for the 28 pixel glow: on a 192 x 96 canvas the bar starts at
    // x 30 and the glow reaches to about x 2.
    const Shape bar = Shape::Box(c, vec2(c.x - 30.0f, 16.0f), 16.0f);
    // The wide glow is painted first so that the tighter inner colour lies over it next to the
    // bar.
    canvas.FillGlow(bar, outer, 28.0f);
    canvas.FillGlow(bar, inner, 12.0f);
}

// A frame band of the given width around a transparent middle.
void DrawFrame(Canvas& canvas, float radius, float width, Rgba colour, Rgba rim) {
    const vec2 c = canvas.Centre();
    // Half the canvas size less 2 leaves a 2 pixel margin on each side.
    const Shape outer = Shape::Box(c, c - vec2(2.0f), radius);
    // Subtracting a shrunken copy leaves the band. With width 12 on a 128 canvas, the outer half
    // extent is 62 and the hole's is 50.
    canvas.Fill(outer - outer.Grown(-width), colour);
    // Both rims are 2 pixels wide and painted over the band, one along each edge, so a width of 12
    // shows 8 pixels of colour. A width of 4 or less would leave none.
    canvas.Fill(outer.Grown(-width + 2.0f) - outer.Grown(-width), rim);
    canvas.Fill(outer - outer.Grown(-2.0f), rim);
}

} // namespace

// Appends one recipe per sprite and keeps what the catalogue already holds. Each recipe pairs a
// name, description, canvas size and slicing border with a painter that captures nothing. An empty
// border marks a sprite that is not sliced. For sliced ones the border must enclose the rounded
// corners, or stretching would distort them, so radius, margin and border have to change together.
void AddPanelSprites(std::vector<SpriteRecipe>& catalogue) {
    // The half extent equals the canvas centre, so the square fills the canvas with no margin or
    // rounding and can be stretched to any size.
    catalogue.push_back(SpriteRecipe::Make(
        "white", "solid white square: plain images, overlays, dividers (tint for any colour)", 64, 64, {},
        [](Canvas& c) { c.Fill(Shape::Box(c.Centre(), c.Centre()), kFace); }));
    catalogue.push_back(
        SpriteRecipe::Make("circle", "white disc: dots, radial cooldown fill, round badges", 128, 128, {},
                           [](Canvas& c) { c.Fill(Shape::Circle(c.Centre(), 62.0f), kFace); }));
    // The seed circle is almost a point, so practically the whole sprite is falloff: 0.5 plus 62
    // stays just inside the 64 pixels from centre to edge.
    catalogue.push_back(SpriteRecipe::Make(
        "circle_soft", "soft round glow: highlights, blob shadows (tint black), effect sprites", 128, 128, {},
        [](Canvas& c) { c.FillGlow(Shape::Circle(c.Centre(), 0.5f), kFace, 62.0f); }));
    // Radius 56 plus 6 gives an outer edge at 62, the same as the disc in "circle", so the ring
    // fits exactly over it.
    catalogue.push_back(
        SpriteRecipe::Make("ring", "white ring: selection and focus marks, round outlines", 128, 128, {},
                           [](Canvas& c) { c.Fill(Shape::Ring(c.Centre(), 56.0f, 6.0f), kFace); }));
    catalogue.push_back(SpriteRecipe::Make(
        "fade_vertical", "white fading to clear upward: screen-edge shades, the locked map overlay", 64, 128,
        {}, [](Canvas& c) {
            // The gradient runs from y 0 to the canvas height, so the 128 must follow the recipe's
            // height. Both ends are white and only alpha changes, which keeps the tint's hue
            // constant through the fade.
            c.Fill(Shape::Box(c.Centre(), c.Centre()),
                   Gradient{vec2(0.0f), kFace, vec2(0.0f, 128.0f), kFace.WithAlpha(0.0f)});
        }));
    // The 1 pixel margin plus radius 24 ends each corner at 25, within the border of 32, and
    // leaves a 32 pixel middle to stretch.
    catalogue.push_back(SpriteRecipe::Make(
        "panel", "rounded panel (sliced): windows, views, cards, the ad break screen", 96, 96,
        SpriteBorder::All(32),
        [](Canvas& c) { c.Fill(Shape::Box(c.Centre(), c.Centre() - vec2(1.0f), 24.0f), kFace); }));
    // Corners end at 1 + 12 = 13 pixels, within the border of 16, so this one can shrink further
    // than "panel" before its corners meet.
    catalogue.push_back(SpriteRecipe::Make(
        "panel_small", "small rounded panel (sliced): labels, counters, list rows", 64, 64,
        SpriteBorder::All(16),
        [](Canvas& c) { c.Fill(Shape::Box(c.Centre(), c.Centre() - vec2(1.0f), 12.0f), kFace); }));
    catalogue.push_back(SpriteRecipe::Make(
        "panel_bordered", "rounded panel with a darker edge (sliced): item-selection and achievement cells",
        96, 96, SpriteBorder::All(32), [](Canvas& c) {
            const Shape box = Shape::Box(c.Centre(), c.Centre() - vec2(1.0f), 24.0f);
            c.Fill(box, kFace);
            // The edge is a 6 pixel band inside the box, painted over the face, so the outer size
            // stays that of "panel".
            c.Fill(box - box.Grown(-6.0f), kEdge);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "panel_outline", "rounded outline only (sliced): highlights of the selected cell or button", 96, 96,
        SpriteBorder::All(32), [](Canvas& c) {
            // Same box and band as "panel_bordered", so the outline lands exactly on that sprite's
            // edge when both are sliced to one size.
            const Shape box = Shape::Box(c.Centre(), c.Centre() - vec2(1.0f), 24.0f);
            c.Fill(box - box.Grown(-6.0f), kFace);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "panel_shadow", "soft drop shadow (sliced), drawn under panels and popups", 128, 128,
        SpriteBorder::All(48), [](Canvas& c) {
            // The box spans 28 to 100, and the 26 pixel glow takes it to about 2 and 126. The
            // border of 48 is 28 plus the radius 20, so the whole corner stays in the unstretched
            // part.
            c.FillGlow(Shape::Box(c.Centre(), vec2(36.0f), 20.0f), Rgba::Hex(0x000000, 0.45f), 26.0f);
        }));
    // Margin 1 plus radius 31 equals the border of 32. Top and bottom borders together use up the
    // full height of 64, leaving no middle row, so the capsule can only stretch across.
    catalogue.push_back(SpriteRecipe::Make(
        "pill", "capsule (sliced across): the coin counter, tags, small pill buttons", 128, 64,
        SpriteBorder::All(32),
        [](Canvas& c) { c.Fill(Shape::Box(c.Centre(), c.Centre() - vec2(1.0f), 31.0f), kFace); }));
    // The 40 makes room for the lower corners: the face starts at y 10 and its radius of 26 ends
    // at 36, which 32 would cut through. The other corners end at 28.
    catalogue.push_back(SpriteRecipe::Make(
        "button", "rounded button with a lip (sliced): menu, result and quiz answer buttons (normal)", 128,
        128, {32, 40, 32, 32}, [](Canvas& c) { DrawLippedBox(c, 26.0f, 8.0f, kFace); }));
    catalogue.push_back(SpriteRecipe::Make(
        "button_selected",
        "rounded button with an inner ring (sliced): the selected quiz answer, toggled buttons", 128, 128,
        {32, 40, 32, 32}, [](Canvas& c) {
            DrawLippedBox(c, 26.0f, 8.0f, kFace);
            // Rebuilds the face box that DrawLippedBox makes for lip 8: raised by 4, with half
            // extents reduced by 2 and 6. If the lip or radius changes above, these numbers must
            // follow or the ring sits off centre.
            const Shape face =
                Shape::Box(c.Centre() + vec2(0.0f, 4.0f), c.Centre() - vec2(2.0f, 6.0f), 26.0f);
            // The ring lies between 7 and 13 pixels inside the face's edge.
            c.Fill(face.Grown(-7.0f) - face.Grown(-13.0f), kEdge);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "button_round", "round button with a lip: HUD buttons (jump, pick-up, use, music) under their icons",
        128, 128, {}, [](Canvas& c) {
            // Two equal discs 8 pixels apart: the lip spans y 2 to 118 and the face 10 to 126, the
            // same heights as the lipped boxes, so round and square buttons line up.
            c.Fill(Shape::Circle(c.Centre() - vec2(0.0f, 4.0f), 58.0f), kLip);
            c.Fill(Shape::Circle(c.Centre() + vec2(0.0f, 4.0f), 58.0f), kFace);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "toast",
        "notification panel with a soft shadow (sliced): toasts (\"Map is locked\"), achievement "
        "notifications",
        192, 96, SpriteBorder::All(40), [](Canvas& c) {
            // Raised by 2 and inset by 12 to leave space for the shadow. The box spans y 14 to 86,
            // and its lower corners end at 38, within the border of 40.
            const Shape box = Shape::Box(c.Centre() + vec2(0.0f, 2.0f), c.Centre() - vec2(12.0f), 24.0f);
            // The shadow is dropped 3 pixels and must be painted before the box. Its lower edge is
            // at y 11, so a 9 pixel glow ends near y 2.
            c.FillGlow(box.Translated(vec2(0.0f, -3.0f)), Rgba::Hex(0x000000, 0.3f), 9.0f);
            c.Fill(box, kFace);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "bar_track", "bar background (sliced): anger, health, loading, progress bars and slider tracks", 128,
        64, SpriteBorder::All(32),
        [](Canvas& c) { c.Fill(Shape::Box(c.Centre(), vec2(62.0f, 30.0f), 30.0f), kFace); }));
    // White to light grey lets a single tint colour the whole fill while the bottom stays darker.
    catalogue.push_back(SpriteRecipe::Make(
        "bar_fill", "bar fill (sliced): tinted fill of any bar, slider fill, achievement progress", 128, 64,
        SpriteBorder::All(32), [](Canvas& c) { DrawBarFill(c, kFace, Rgba::Grey(0.8f)); }));
    catalogue.push_back(
        SpriteRecipe::Make("bar_frame", "bar outline (sliced), drawn over a bar's track and fill", 128, 64,
                           SpriteBorder::All(32), [](Canvas& c) {
                               const Shape outer = Shape::Box(c.Centre(), vec2(63.0f, 31.0f), 31.0f);
                               // The outline covers y 1 to 7 along the bottom, so it hides the
                               // track's edge at 2 and stops 5 pixels short of the fill at 12.
                               c.Fill(outer - outer.Grown(-6.0f), kFace);
                           }));
    // This and the other coloured fills carry their own hues, so a tint other than white would
    // alter them. They share size, border and shape with "bar_fill" and can be swapped for it
    // without moving anything.
    catalogue.push_back(SpriteRecipe::Make(
        "anger_bar_fill_happy", "the teacher's anger bar fill while happy or annoyed (up to half anger)", 128,
        64, SpriteBorder::All(32),
        [](Canvas& c) { DrawBarFill(c, Rgba::Hex(0x9BE15D), Rgba::Hex(0x3FAE4F)); }));
    catalogue.push_back(SpriteRecipe::Make(
        "anger_bar_fill_angry", "the teacher's anger bar fill while furious or crazy (above half anger)", 128,
        64, SpriteBorder::All(32),
        [](Canvas& c) { DrawBarFill(c, Rgba::Hex(0xFF9A3C), Rgba::Hex(0xD9342B)); }));
    // The border of 48 is half the height, so the glow stretches only across. The bar's round ends
    // finish at 30 + 16 = 46, inside it.
    catalogue.push_back(SpriteRecipe::Make(
        "anger_bar_glow_furious", "background glow behind the anger bar while the teacher is furious", 192,
        96, SpriteBorder::All(48),
        [](Canvas& c) { DrawBarGlow(c, Rgba::Hex(0xFFC04D, 0.9f), Rgba::Hex(0xF28C28, 0.6f)); }));
    catalogue.push_back(SpriteRecipe::Make(
        "anger_bar_glow_crazy", "background glow behind the anger bar while the teacher is crazy", 192, 96,
        SpriteBorder::All(48),
        [](Canvas& c) { DrawBarGlow(c, Rgba::Hex(0xFF5A5F, 0.95f), Rgba::Hex(0xB0125B, 0.7f)); }));
    catalogue.push_back(SpriteRecipe::Make(
        "health_bar_fill", "the rage boss's health bar fill", 128, 64, SpriteBorder::All(32),
        [](Canvas& c) { DrawBarFill(c, Rgba::Hex(0xFF6B6B), Rgba::Hex(0xB3202A)); }));
    catalogue.push_back(SpriteRecipe::Make(
        "loading_bar_fill", "the loading screen's bar fill", 128, 64, SpriteBorder::All(32),
        [](Canvas& c) { DrawBarFill(c, Rgba::Hex(0x7CC4FA), Rgba::Hex(0x2F6FE0)); }));
    catalogue.push_back(SpriteRecipe::Make(
        "slider_handle", "settings slider handle (sound, music, sensitivity)", 64, 64, {}, [](Canvas& c) {
            // Offset by 2 each way, the discs span y 2 to 58 and 6 to 62, which leaves a 4 pixel
            // lip.
            c.Fill(Shape::Circle(c.Centre() - vec2(0.0f, 2.0f), 28.0f), kLip);
            c.Fill(Shape::Circle(c.Centre() + vec2(0.0f, 2.0f), 28.0f), kFace);
            c.Fill(Shape::Ring(c.Centre() + vec2(0.0f, 2.0f), 14.0f, 2.5f), Rgba::Grey(0.8f));
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "joystick_base", "virtual joystick base (translucent; the knob moves over it)", 256, 256, {},
        [](Canvas& c) {
            const vec2 m = c.Centre();
            c.Fill(Shape::Circle(m, 124.0f), kFace.WithAlpha(0.28f));
            // The ring's outer edge, 120 plus 4, meets the disc's radius of 124.
            c.Fill(Shape::Ring(m, 120.0f, 4.0f), kFace.WithAlpha(0.85f));
            for (int i = 0; i < 4; ++i) {
                // Quarter turns: i = 0 to 3 gives 0, 90, 180 and 270 degrees, one chevron per
                // direction.
                const float angle = static_cast<float>(i) * Angle::kPi * 0.5f;
                const Shape chevron =
                    Shape::Polygon({{104.0f, 0.0f}, {88.0f, 14.0f}, {88.0f, -14.0f}}).Grown(2.0f);
                // The chevron is modelled around the origin pointing right, so it must be turned
                // before it is moved to the centre. Turning it afterwards would swing it around
                // the canvas corner.
                c.Fill(chevron.Rotated(angle, vec2(0.0f)).Translated(m), kFace.WithAlpha(0.85f));
            }
        }));
    catalogue.push_back(
        SpriteRecipe::Make("joystick_knob", "virtual joystick knob", 128, 128, {}, [](Canvas& c) {
            c.Fill(Shape::Circle(c.Centre() - vec2(0.0f, 4.0f), 56.0f), kLip);
            c.Fill(Shape::Circle(c.Centre() + vec2(0.0f, 4.0f), 56.0f), kFace);
            // The ring is centred on the raised face, not on the canvas, so it must share the
            // face's offset of 4.
            c.Fill(Shape::Ring(c.Centre() + vec2(0.0f, 4.0f), 36.0f, 3.0f), Rgba::Grey(0.85f));
        }));
    catalogue.push_back(
        SpriteRecipe::Make("focus_frame", "tutorial focus ring (sliced around the control it points at)", 128,
                           128, SpriteBorder::All(56), [](Canvas& c) {
                               // The box's corners end at 24 + 22 = 46, inside the border of 56,
                               // which leaves a 16 pixel middle to stretch.
                               const Shape frame = Shape::Box(c.Centre(), vec2(40.0f), 22.0f).Outline(4.0f);
                               // The glow comes first so the solid line stays crisp on top of it.
                               c.FillGlow(frame, kFace.WithAlpha(0.5f), 16.0f);
                               c.Fill(frame, kFace);
                           }));
    catalogue.push_back(SpriteRecipe::Make(
        "line_glow", "soft line (sliced across): the music-note guide lines, trajectory and beams", 128, 64,
        SpriteBorder::Sides(32), [](Canvas& c) {
            // The line runs from x 24 to 104, and a 22 pixel glow brings it to about 2 and 126.
            // Its rounded ends finish at x 27, within the side borders of 32, so only the even
            // middle stretches.
            const Shape line = Shape::Box(c.Centre(), vec2(40.0f, 3.0f), 3.0f);
            c.FillGlow(line, kFace.WithAlpha(0.7f), 22.0f);
            c.Fill(line, kFace);
        }));
    // The three achievement frames share radius, width and border and differ in colour alone, so
    // changing state does not shift the icon inside. Corners end at 2 + 28 = 30, within 40.
    catalogue.push_back(SpriteRecipe::Make(
        "achievement_frame_complete", "achievement cell icon frame: completed", 128, 128,
        SpriteBorder::All(40),
        [](Canvas& c) { DrawFrame(c, 28.0f, 12.0f, Palette::kGold, Rgba::Hex(0xB9831A)); }));
    catalogue.push_back(SpriteRecipe::Make(
        "achievement_frame_in_progress", "achievement cell icon frame: in progress", 128, 128,
        SpriteBorder::All(40),
        [](Canvas& c) { DrawFrame(c, 28.0f, 12.0f, Palette::kBlue, Rgba::Hex(0x1F4FB0)); }));
    catalogue.push_back(SpriteRecipe::Make(
        "achievement_frame_incomplete", "achievement cell icon frame: not started", 128, 128,
        SpriteBorder::All(40),
        [](Canvas& c) { DrawFrame(c, 28.0f, 12.0f, Palette::kLightGrey, Palette::kGrey); }));
}

} // namespace Tools
