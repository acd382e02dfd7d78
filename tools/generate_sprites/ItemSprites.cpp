// The item-selection pictures, one per item kind: coloured stickers (parts over a dark rim) on a
// 128 x 128 canvas, so they read on any cell colour.
#include <string>
#include <utility>

#include "tools/generate_sprites/Angle.h"
#include "tools/generate_sprites/Palette.h"
#include "tools/generate_sprites/Pictogram.h"
#include "tools/generate_sprites/SpriteCatalogue.h"

namespace Tools {

namespace {

using glm::vec2;

constexpr float kPi = Angle::kPi;
// Rim width in pixels, added outside the parts. On a 128 pixel canvas the parts should stay
// between 4 and 124 on both axes, or the rim is cut off at the edge.
constexpr float kRim = 4.0f;
constexpr Rgba kSteel = Rgba::Hex(0xAEB6C2);
constexpr Rgba kDarkSteel = Rgba::Hex(0x5B6B7F);

// One layer of a sticker. A part's place in the list is its place in the painting order, so later
// parts hide earlier ones where they overlap.
struct Part {
    Shape Area;
    Rgba Colour;
};

// Parts drawn in order over one dark rim around all of them.
void DrawSticker(Canvas& c, const std::vector<Part>& parts) {
    // The list must hold at least one part, because front() on an empty vector is undefined.
    Shape all = parts.front().Area;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        all = all | parts[i].Area;
    }
    // The rim is grown from the union of the parts, so it follows the outer silhouette and draws
    // no line where parts meet. The ink also lies under the whole sticker, so a translucent part
    // would come out dark. Painters therefore add highlights after this call, where they also do
    // not widen the rim.
    c.Fill(all.Grown(kRim), Palette::kInk);
    for (const Part& part : parts) {
        c.Fill(part.Area, part.Colour);
    }
}

// A toy pistol facing right: barrel, grip and trigger guard. shift moves it across; barrelLength is
// the barrel's length in pixels.
struct Pistol {
    Shape Barrel;
    Shape Grip;
    Shape Guard;
};

Pistol MakePistol(float shift, float barrelLength) {
    // The whole pistol is laid out from the barrel's rear end, so shift moves the three parts
    // together, while barrelLength moves only the muzzle. With shift 0 and length 76 the barrel
    // runs from x 30 to 106.
    const float left = 30.0f + shift;
    return {Shape::Box(vec2(left + barrelLength * 0.5f, 78.0f), vec2(barrelLength * 0.5f, 13.0f), 6.0f),
            Shape::Polygon(
                {{left + 4.0f, 70.0f}, {left + 30.0f, 70.0f}, {left + 22.0f, 26.0f}, {left - 2.0f, 26.0f}})
                .Grown(3.0f),
            Shape::Arc(vec2(left + 36.0f, 64.0f), 10.0f, kPi, kPi, 3.0f)};
}

// Turns a painter into a catalogue entry with the naming shared by the items. "banana" and
// "Banana" become the sprite item_banana with the use "item-selection picture of the Banana item".
SpriteRecipe Item(std::string name, std::string kind, std::function<void(Canvas&)> draw) {
    return SpriteRecipe::Make("item_" + std::move(name),
                              "item-selection picture of the " + std::move(kind) + " item", 128, 128, {},
                              std::move(draw));
}

void DrawBanana(Canvas& c) {
    // The cutting circle is nearly as large and sits up and to the right by about 18.4 pixels.
    // This leaves a crescent open to the upper right and 44 + 18.4 - 40 = 22.4 pixels thick at its
    // widest.
    const Shape crescent =
        Shape::Circle(vec2(64.0f, 72.0f), 44.0f) - Shape::Circle(vec2(76.0f, 86.0f), 40.0f);
    const Shape stem = Shape::Segment(vec2(46.0f, 110.0f), vec2(42.0f, 116.0f), 4.0f);
    DrawSticker(c, {{crescent, Palette::kYellow}, {stem, Palette::kBrown}});
    // Shade along the inner curve. The circle shares the cutter's centre and is 6 pixels larger,
    // so the part of it that lies in the crescent is a 6 pixel band.
    c.Fill(crescent & Shape::Circle(vec2(76.0f, 86.0f), 46.0f), Rgba::Hex(0xE0A82E));
    // Dark tip on the point where the two arcs meet: (106, 60) is close to 44 pixels from the
    // first centre and 40 from the second.
    c.Fill(Shape::Circle(vec2(106.0f, 60.0f), 4.0f), Palette::kBrown);
}

void DrawCompass(Canvas& c) {
    // Both legs start at the hinge (64, 100). The needle continues the left leg from its end, and
    // the pencil overlaps the end of the right one.
    const Shape legs = Shape::Segment(vec2(64.0f, 100.0f), vec2(38.0f, 24.0f), 6.0f) |
                       Shape::Segment(vec2(64.0f, 100.0f), vec2(88.0f, 30.0f), 6.0f);
    const Shape needle = Shape::Segment(vec2(38.0f, 24.0f), vec2(36.0f, 10.0f), 2.0f);
    const Shape pencil = Shape::Segment(vec2(88.0f, 36.0f), vec2(93.0f, 20.0f), 6.0f);
    const Shape tip = Shape::Polygon({{89.0f, 17.0f}, {98.0f, 20.0f}, {95.0f, 8.0f}});
    const Shape handle = Shape::Box(vec2(64.0f, 110.0f), vec2(4.0f, 8.0f), 3.0f);
    // The hinge disc comes last because it hides the place where the handle and the two legs run
    // into each other.
    DrawSticker(c, {{handle, kDarkSteel},
                    {legs, kSteel},
                    {needle, kDarkSteel},
                    {pencil, Palette::kYellow},
                    {tip, Palette::kWood},
                    {Shape::Circle(vec2(64.0f, 100.0f), 10.0f), kDarkSteel}});
    c.Fill(Shape::Circle(vec2(64.0f, 100.0f), 4.0f), kSteel);
}

void DrawDynamite(Canvas& c) {
    std::vector<Part> parts;
    for (const float x : {42.0f, 64.0f, 86.0f}) {
        // The sticks are 22 pixels wide and 22 apart, so they touch without a gap: 31 to 53, 53 to
        // 75 and 75 to 97. Since they share one colour, the highlights below are what tells them
        // apart.
        parts.push_back({Shape::Box(vec2(x, 50.0f), vec2(11.0f, 36.0f), 5.0f), Palette::kRed});
    }
    // The band follows the sticks in the list so that it wraps over them, and it stands out 2
    // pixels on either side, from x 29 to 99.
    parts.push_back({Shape::Box(vec2(64.0f, 50.0f), vec2(35.0f, 6.0f), 2.0f), Palette::kBrown});
    parts.push_back(
        {Shape::Strokes({{{64.0f, 86.0f}, {66.0f, 98.0f}, {76.0f, 106.0f}, {88.0f, 106.0f}}}, 2.5f),
         Palette::kInk});
    DrawSticker(c, parts);
    for (const float x : {38.0f, 60.0f, 82.0f}) {
        // Each highlight lies 4 pixels left of its stick's centre. The second box removes y 43 to
        // 57, so the gloss skips the band, which covers 44 to 56.
        c.Fill(Shape::Box(vec2(x, 58.0f), vec2(2.5f, 22.0f), 2.5f) -
                   Shape::Box(vec2(x, 50.0f), vec2(4.0f, 7.0f)),
               Palette::kWhite.WithAlpha(0.35f));
    }
    // The spark covers the end of the fuse. It is left out of the parts, so it glows without a
    // dark rim.
    c.Fill(Shape::Star(vec2(96.0f, 108.0f), 16.0f, 6.0f, 8), Palette::kOrange);
    c.Fill(Shape::Star(vec2(96.0f, 108.0f), 9.0f, 4.0f, 8), Palette::kYellow);
}

void DrawMatchstick(Canvas& c) {
    const Shape stick = Shape::Segment(vec2(30.0f, 22.0f), vec2(80.0f, 86.0f), 6.0f);
    // The stick rises 64 pixels over 50 across, which is 38 degrees from upright. Turning the
    // upright ellipse clockwise by the same 38 degrees lines the head up with it; a new stick
    // slope needs a new angle.
    const Shape head = Shape::Ellipse(vec2(84.0f, 92.0f), vec2(10.0f, 14.0f))
                           .Rotated(Angle::Radians(-38.0f), vec2(84.0f, 92.0f));
    const Shape flame = Shape::Circle(vec2(94.0f, 104.0f), 11.0f) |
                        Shape::Polygon({{85.0f, 108.0f}, {106.0f, 120.0f}, {104.0f, 98.0f}});
    // The flame comes first so that the head stands in front of it, and the head comes last to
    // cover the end of the stick.
    DrawSticker(c, {{flame, Palette::kOrange}, {stick, Palette::kWood}, {head, Palette::kRed}});
    c.Fill(Shape::Circle(vec2(96.0f, 106.0f), 5.0f) |
               Shape::Polygon({{92.0f, 110.0f}, {104.0f, 118.0f}, {100.0f, 103.0f}}),
           Palette::kYellow);
}

void DrawMouse(Canvas& c) {
    const Rgba fur = Rgba::Hex(0xA3A7B0);
    const Rgba pink = Rgba::Hex(0xF4A3B8);
    const Shape tail = Shape::Strokes(
        {{{26.0f, 46.0f}, {14.0f, 54.0f}, {12.0f, 70.0f}, {20.0f, 82.0f}, {32.0f, 86.0f}}}, 3.0f);
    const Shape body = Shape::Ellipse(vec2(58.0f, 50.0f), vec2(36.0f, 26.0f));
    // The clockwise turn of 12 degrees lowers the front of the head, bringing its tip to about
    // (113.5, 51). The nose is placed by hand on that point, so the two must be moved together.
    const Shape head = Shape::Ellipse(vec2(90.0f, 56.0f), vec2(24.0f, 18.0f))
                           .Rotated(Angle::Radians(-12.0f), vec2(90.0f, 56.0f));
    const Shape ear = Shape::Circle(vec2(82.0f, 80.0f), 14.0f);
    const Shape feet = Shape::Ellipse(vec2(44.0f, 26.0f), vec2(8.0f, 4.0f)) |
                       Shape::Ellipse(vec2(74.0f, 26.0f), vec2(8.0f, 4.0f));
    // Tail and feet are listed before the body so that it covers where they join, and the head
    // goes over the ear's lower edge. The three fur parts share a colour and merge into one.
    DrawSticker(c, {{tail, pink}, {feet, pink}, {body, fur}, {ear, fur}, {head, fur}});
    c.Fill(Shape::Circle(vec2(82.0f, 80.0f), 8.0f), pink);
    c.Fill(Shape::Circle(vec2(113.0f, 52.0f), 5.0f), pink);
    c.Fill(Shape::Circle(vec2(98.0f, 62.0f), 3.5f), Palette::kInk);
    c.Fill(Shape::Ellipse(vec2(56.0f, 40.0f), vec2(24.0f, 10.0f)), Palette::kWhite.WithAlpha(0.3f));
}

void DrawPaperPlane(Canvas& c) {
    const vec2 nose(116.0f, 80.0f);
    // The three folds are triangles that share the nose, and neighbours also share a second
    // corner, so they meet along common edges. Moving one corner means moving it in both
    // triangles.
    const Shape upper = Shape::Polygon({nose, {12.0f, 104.0f}, {50.0f, 70.0f}});
    const Shape keel = Shape::Polygon({nose, {50.0f, 70.0f}, {40.0f, 38.0f}});
    const Shape lower = Shape::Polygon({nose, {40.0f, 38.0f}, {28.0f, 60.0f}});
    DrawSticker(c, {{lower, Palette::kLightGrey}, {keel, Rgba::Grey(0.7f)}, {upper, Palette::kPaper}});
    // Crease along the edge shared by the upper wing and the keel. It also covers the join, where
    // both anti-aliased edges would let some of the ink below show through.
    c.Fill(Shape::Segment(nose, vec2(50.0f, 70.0f), 1.2f), Palette::kGrey);
}

void DrawPaperKnife(Canvas& c) {
    const vec2 pivot(64.0f, 64.0f);
    // The knife is laid out level and each piece is then turned by the same angle about the same
    // pivot, which keeps them in place relative to each other. New details need the same rotation.
    const float turn = Angle::Radians(30.0f);
    const Shape handle = Shape::Box(vec2(46.0f, 64.0f), vec2(36.0f, 14.0f), 6.0f).Rotated(turn, pivot);
    // The blade begins at x 82, exactly where the handle ends before the turn. Its lower corner
    // reaches further than the upper one, which gives the slanted point.
    const Shape blade = Shape::Polygon({{82.0f, 72.0f}, {110.0f, 72.0f}, {124.0f, 58.0f}, {82.0f, 58.0f}})
                            .Rotated(turn, pivot);
    DrawSticker(c, {{blade, kSteel}, {handle, Palette::kYellow}});
    // The score lines are rotated before the intersection, because blade has already been turned.
    // The intersection trims the stroke ends at the blade's edges.
    c.Fill(Shape::Strokes({{{94.0f, 72.0f}, {100.0f, 58.0f}}, {{106.0f, 72.0f}, {112.0f, 58.0f}}}, 1.2f)
                   .Rotated(turn, pivot) &
               blade,
           kDarkSteel);
    c.Fill(Shape::Box(vec2(54.0f, 74.0f), vec2(8.0f, 3.0f), 1.5f).Rotated(turn, pivot), Palette::kInk);
    c.Fill(Shape::Box(vec2(40.0f, 58.0f), vec2(20.0f, 2.0f), 2.0f).Rotated(turn, pivot), Rgba::Hex(0xE0A82E));
}

void DrawPhone(Canvas& c) {
    const Shape body = Shape::Box(vec2(64.0f, 64.0f), vec2(30.0f, 52.0f), 10.0f);
    // The body is a lightened ink, since plain ink would merge with the rim around it.
    DrawSticker(c, {{body, Palette::kInk.Lighter(0.15f)}});
    // The screen spans x 41 to 87 and y 30 to 106, and the gradient runs from about its top left
    // to its bottom right corner.
    c.Fill(Shape::Box(vec2(64.0f, 68.0f), vec2(23.0f, 38.0f), 3.0f),
           Gradient{vec2(40.0f, 106.0f), Palette::kSky, vec2(88.0f, 30.0f), Palette::kBlue});
    c.Fill(Shape::Polygon({{46.0f, 100.0f}, {62.0f, 100.0f}, {44.0f, 70.0f}}),
           Palette::kWhite.WithAlpha(0.25f));
    // The button is centred in the strip below the screen, which runs from y 12 to 30; the slot on
    // the next line sits in the strip above it.
    c.Fill(Shape::Circle(vec2(64.0f, 21.0f), 3.5f), Palette::kGrey);
    c.Fill(Shape::Box(vec2(64.0f, 110.0f), vec2(8.0f, 1.5f), 1.5f), Palette::kGrey);
}

void DrawSpeaker(Canvas& c) {
    const Shape cabinet = Shape::Box(vec2(64.0f, 64.0f), vec2(38.0f, 52.0f), 8.0f);
    DrawSticker(c, {{cabinet, Palette::kBrown}});
    c.Fill(Shape::Box(vec2(64.0f, 64.0f), vec2(33.0f, 47.0f), 5.0f).Outline(1.5f),
           Palette::kBrown.Darker(0.3f));
    // A small cone above a large one, drawn by the same steps. The ring and the cap scale with the
    // radius: for 24 the ring is at 16.8 and the cap has radius 6.7, for 14 they are 9.8 and 3.9.
    // The ring's thickness stays at 2.
    for (const auto& [centre, radius] :
         {std::pair{vec2(64.0f, 90.0f), 14.0f}, std::pair{vec2(64.0f, 44.0f), 24.0f}}) {
        c.Fill(Shape::Circle(centre, radius), Palette::kInk);
        c.Fill(Shape::Ring(centre, radius * 0.7f, 2.0f), kDarkSteel);
        c.Fill(Shape::Circle(centre, radius * 0.28f), kSteel);
    }
}

void DrawWhistle(Canvas& c) {
    // Chamber and mouthpiece are joined into one part. The circle and the box both top out at y
    // 82, so the upper edge runs on smoothly.
    const Shape body =
        Shape::Circle(vec2(54.0f, 54.0f), 28.0f) | Shape::Box(vec2(86.0f, 68.0f), vec2(28.0f, 14.0f), 5.0f);
    const Shape cord =
        Shape::Strokes({{{30.0f, 80.0f}, {26.0f, 100.0f}, {40.0f, 118.0f}, {70.0f, 120.0f}}}, 3.0f);
    // The cord goes behind the body, and the ring comes last so that it lies over both the cord's
    // end and the body's edge.
    DrawSticker(c, {{cord, Palette::kRed},
                    {body, kSteel},
                    {Shape::Ring(vec2(30.0f, 78.0f), 8.0f, 3.5f), Palette::kRed}});
    c.Fill(Shape::Circle(vec2(54.0f, 56.0f), 9.0f), kDarkSteel);
    c.Fill(Shape::Box(vec2(96.0f, 78.0f), vec2(14.0f, 2.5f), 2.5f), Palette::kWhite.WithAlpha(0.6f));
    c.Fill(Shape::Arc(vec2(54.0f, 54.0f), 21.0f, Angle::Radians(110.0f), Angle::Radians(70.0f), 3.0f),
           Palette::kWhite.WithAlpha(0.6f));
}

void DrawBasketball(Canvas& c) {
    const vec2 m(64.0f, 64.0f);
    DrawSticker(c, {{Shape::Circle(m, 52.0f), Palette::kOrange}});
    // The side seams are arcs of circles centred at x 2 and x 126, outside the ball. They bulge
    // toward the middle and come closest at x 46 and 82, 18 pixels either side of the upright
    // seam.
    const Shape seams =
        Shape::Segment(m - vec2(0.0f, 52.0f), m + vec2(0.0f, 52.0f), 2.5f) |
        Shape::Segment(m - vec2(52.0f, 0.0f), m + vec2(52.0f, 0.0f), 2.5f) |
        Shape::Arc(m - vec2(62.0f, 0.0f), 44.0f, Angle::Radians(-60.0f), Angle::Radians(120.0f), 2.5f) |
        Shape::Arc(m + vec2(62.0f, 0.0f), 44.0f, Angle::Radians(120.0f), Angle::Radians(120.0f), 2.5f);
    // The arcs end outside the ball, about 55 pixels from its centre against a radius of 52, so
    // that they reach its edge. The intersection cuts off the excess.
    c.Fill(seams & Shape::Circle(m, 52.0f), Palette::kInk);
    c.Fill(Shape::Arc(m, 42.0f, Angle::Radians(105.0f), Angle::Radians(45.0f), 4.0f),
           Palette::kWhite.WithAlpha(0.4f));
}

void DrawPlunger(Canvas& c) {
    const Shape handle = Shape::Segment(vec2(64.0f, 114.0f), vec2(64.0f, 50.0f), 6.0f);
    // The box keeps what lies above y 26, turning the ellipse into a dome with a flat base. The
    // rim below covers y 20 to 32 and so hides the cut.
    const Shape cup = Shape::Ellipse(vec2(64.0f, 34.0f), vec2(38.0f, 32.0f)) &
                      Shape::Box(vec2(64.0f, 50.0f), vec2(40.0f, 24.0f));
    const Shape rim = Shape::Box(vec2(64.0f, 26.0f), vec2(42.0f, 6.0f), 5.0f);
    // The handle runs down to y 50, well inside the dome, and is listed first so that the cup
    // hides its lower end.
    DrawSticker(c, {{handle, Palette::kWood}, {cup, Palette::kRed}, {rim, Palette::kRed.Darker(0.3f)}});
    c.Fill(Shape::Arc(vec2(64.0f, 34.0f), 26.0f, Angle::Radians(110.0f), Angle::Radians(40.0f), 3.0f),
           Palette::kWhite.WithAlpha(0.45f));
}

void DrawPuffHammer(Canvas& c) {
    const Shape handle = Shape::Segment(vec2(64.0f, 74.0f), vec2(64.0f, 12.0f), 7.0f);
    const Shape head = Shape::Box(vec2(64.0f, 92.0f), vec2(38.0f, 20.0f), 8.0f);
    // The end caps overlap the head by 7 pixels on each side and are 5 pixels taller at top and
    // bottom, so they must come after it in the list.
    const Shape caps = Shape::Box(vec2(24.0f, 92.0f), vec2(9.0f, 25.0f), 6.0f) |
                       Shape::Box(vec2(104.0f, 92.0f), vec2(9.0f, 25.0f), 6.0f);
    DrawSticker(c, {{handle, Palette::kBlue}, {head, Palette::kRed}, {caps, Palette::kYellow}});
    c.Fill(Shape::Box(vec2(64.0f, 102.0f), vec2(30.0f, 3.0f), 3.0f), Palette::kWhite.WithAlpha(0.4f));
    c.Fill(Shape::Box(vec2(64.0f, 22.0f), vec2(7.0f, 8.0f), 3.0f), Palette::kYellow);
}

void DrawToyMace(Canvas& c) {
    const vec2 ball(76.0f, 84.0f);
    const Shape handle = Shape::Segment(vec2(36.0f, 16.0f), vec2(70.0f, 76.0f), 6.0f);
    DrawSticker(c, {{handle, Palette::kBrown},
                    {Shape::Star(ball, 36.0f, 23.0f, 10).Grown(1.5f), Palette::kYellow},
                    {Shape::Circle(ball, 26.0f), Palette::kPurple}});
    c.Fill(Shape::Circle(ball + vec2(-8.0f, 8.0f), 7.0f), Palette::kWhite.WithAlpha(0.4f));
    // The grip is turned by 30 degrees to match the handle, which leans about 29.5 degrees from
    // upright.
    c.Fill(Shape::Box(vec2(38.0f, 20.0f), vec2(8.0f, 8.0f), 3.0f)
               .Rotated(Angle::Radians(-30.0f), vec2(38.0f, 20.0f)),
           Palette::kRed);
}

void DrawPufferFish(Canvas& c) {
    const vec2 m(70.0f, 62.0f);
    const Rgba skin = Rgba::Hex(0xF2D25C);
    const Shape tail =
        Shape::Polygon({{30.0f, 62.0f}, {8.0f, 84.0f}, {14.0f, 62.0f}, {8.0f, 40.0f}}).Grown(2.0f);
    // Built like the mace: the notches of the spiky star lie at radius 39 and the body disc of 40
    // hides them. The star in turn covers the front of the tail. With the rim, the spikes can
    // reach x 127, so there is no room to move the fish right.
    DrawSticker(c, {{tail, Palette::kOrange},
                    {Shape::Star(m, 52.0f, 38.0f, 16).Grown(1.0f), Rgba::Hex(0xD9A93A)},
                    {Shape::Circle(m, 40.0f), skin}});
    c.Fill(Shape::Ellipse(m + vec2(4.0f, -18.0f), vec2(28.0f, 14.0f)), Palette::kWhite.WithAlpha(0.55f));
    // The pupil on the next line sits 3 pixels right of the white's centre, so the fish looks the
    // way it faces.
    c.Fill(Shape::Circle(m + vec2(16.0f, 12.0f), 10.0f), Palette::kWhite);
    c.Fill(Shape::Circle(m + vec2(19.0f, 12.0f), 5.0f), Palette::kInk);
    c.Fill(Shape::Ring(m + vec2(33.0f, -6.0f), 4.5f, 2.0f), Palette::kInk);
    // The fin is turned about the body's centre rather than its own, which tilts it and also
    // swings it to about 6 pixels left of and 6 below that centre.
    c.Fill(Shape::Ellipse(m + vec2(-8.0f, -2.0f), vec2(8.0f, 12.0f)).Rotated(0.5f, m), Palette::kOrange);
}

void DrawGasMonster(Canvas& c) {
    const Rgba gas = Rgba::Hex(0x7DCB5A);
    // Three circles make the puffs. The box fills in between them and gives a level underside: its
    // bottom at y 28 is also the lowest point of the left circle.
    const Shape cloud = Shape::Circle(vec2(44.0f, 54.0f), 26.0f) | Shape::Circle(vec2(66.0f, 74.0f), 30.0f) |
                        Shape::Circle(vec2(90.0f, 56.0f), 24.0f) |
                        Shape::Box(vec2(66.0f, 42.0f), vec2(40.0f, 14.0f), 14.0f);
    const Shape fumes = Shape::Strokes({{{46.0f, 100.0f}, {40.0f, 110.0f}, {46.0f, 120.0f}},
                                        {{86.0f, 96.0f}, {92.0f, 106.0f}, {86.0f, 116.0f}}},
                                       3.0f);
    DrawSticker(c, {{fumes, gas.Lighter(0.3f)}, {cloud, gas}});
    for (const float x : {54.0f, 80.0f}) {
        // The pupils are set 2 pixels right and 2 down from the whites, so both eyes look the same
        // way.
        c.Fill(Shape::Circle(vec2(x, 66.0f), 10.0f), Palette::kWhite);
        c.Fill(Shape::Circle(vec2(x + 2.0f, 64.0f), 4.5f), Palette::kInk);
    }
    c.Fill(Shape::Strokes({{{48.0f, 44.0f},
                            {56.0f, 40.0f},
                            {64.0f, 44.0f},
                            {72.0f, 40.0f},
                            {80.0f, 44.0f},
                            {88.0f, 40.0f}}},
                          3.0f),
           Palette::kInk);
    c.Fill(Shape::Circle(vec2(60.0f, 90.0f), 6.0f), Palette::kWhite.WithAlpha(0.35f));
}

void DrawBassAxe(Canvas& c) {
    const Shape neck = Shape::Segment(vec2(28.0f, 20.0f), vec2(76.0f, 84.0f), 6.0f);
    const Shape head = Shape::Box(vec2(26.0f, 18.0f), vec2(8.0f, 12.0f), 3.0f)
                           .Rotated(Angle::Radians(-38.0f), vec2(26.0f, 18.0f));
    // The circle trims the blade where it sticks out: the corner at (86, 116) is about 59.5 pixels
    // from the circle's centre, against a radius of 56. Growing the result by 2 comes after the
    // trim and so applies to the new edge too.
    const Shape blade = (Shape::Polygon({{62.0f, 86.0f}, {86.0f, 116.0f}, {116.0f, 86.0f}, {90.0f, 58.0f}}) &
                         Shape::Circle(vec2(66.0f, 60.0f), 56.0f))
                            .Grown(2.0f);
    DrawSticker(c, {{head, Palette::kInk.Lighter(0.2f)}, {neck, Palette::kBrown}, {blade, Palette::kRed}});
    c.Fill(Shape::Box(vec2(88.0f, 88.0f), vec2(10.0f, 4.0f), 2.0f)
               .Rotated(Angle::Radians(-45.0f), vec2(88.0f, 88.0f)),
           Palette::kInk);
    c.Fill(Shape::Strokes({{{30.0f, 23.0f}, {88.0f, 98.0f}}}, 0.8f), kSteel);
    // The gloss follows the same centre as the trimming circle, 6 pixels further in, and is
    // clipped so that it never leaves the blade.
    c.Fill(Shape::Arc(vec2(66.0f, 60.0f), 50.0f, Angle::Radians(20.0f), Angle::Radians(45.0f), 3.0f) & blade,
           Palette::kWhite.WithAlpha(0.7f));
    for (int i = 0; i < 4; ++i) {
        // The frets step along the neck: 10 across and 13.3 up has the same slope as the neck's 48
        // by 64. The last one, at i = 3, is centred near (66, 70).
        const vec2 p = vec2(36.0f, 30.0f) + vec2(10.0f, 13.3f) * static_cast<float>(i);
        // The offset (4, -3) is at right angles to the step, so each fret crosses the neck
        // squarely.
        c.Fill(Shape::Segment(p - vec2(4.0f, -3.0f), p + vec2(4.0f, -3.0f), 0.8f), Palette::kLightGrey);
    }
}

void DrawAnchor(Canvas& c) {
    const vec2 hub(64.0f, 60.0f);
    const Shape ring = Shape::Ring(vec2(64.0f, 108.0f), 10.0f, 4.5f);
    const Shape shaft = Shape::Box(vec2(64.0f, 62.0f), vec2(5.5f, 40.0f), 2.0f);
    const Shape bar = Shape::Box(vec2(64.0f, 88.0f), vec2(24.0f, 5.0f), 4.0f);
    // The arms sweep from 200 to 340 degrees, through the bottom of the circle.
    const Shape arms = Shape::Arc(hub, 40.0f, Angle::Radians(200.0f), Angle::Radians(140.0f), 5.5f);
    // Builds the barb at one end of the arms, given its angle around the hub. The radius of 40 and
    // the angles 200 and 340 repeat those of the arc, so a change to the arms must be made here as
    // well. At 200 degrees the barb is placed around (26, 46).
    const auto fluke = [&](float degrees) {
        const vec2 out(Angle::Cos(Angle::Radians(degrees)), Angle::Sin(Angle::Radians(degrees)));
        const vec2 at = hub + 40.0f * out;
        const vec2 up(0.0f, 1.0f);
        return Shape::Polygon(
            {at + up * 18.0f + out * 4.0f, at + out * 11.0f - up * 4.0f, at - out * 9.0f - up * 2.0f});
    };
    const Shape flukes = fluke(200.0f) | fluke(340.0f);
    // The parts share one colour, so they blend into a single casting and their order does not
    // affect the picture.
    DrawSticker(c, {{ring, kDarkSteel},
                    {shaft, kDarkSteel},
                    {bar, kDarkSteel},
                    {arms, kDarkSteel},
                    {flukes, kDarkSteel}});
    c.Fill(Shape::Box(vec2(62.0f, 66.0f), vec2(1.5f, 30.0f), 1.5f), Palette::kWhite.WithAlpha(0.35f));
}

void DrawWaterGun(Canvas& c) {
    const Pistol gun = MakePistol(0.0f, 76.0f);
    const Shape tank = Shape::Circle(vec2(58.0f, 98.0f), 15.0f);
    const Shape nozzle = Shape::Box(vec2(110.0f, 78.0f), vec2(6.0f, 6.0f), 2.0f);
    // The tank is made fully opaque because the ink of the sticker lies beneath it. The barrel
    // follows it in the list and hides the tank's lower part, so the tank seems to sit behind it.
    DrawSticker(c, {{tank, Palette::kSky.WithAlpha(1.0f)},
                    {gun.Guard, Palette::kOrange},
                    {gun.Grip, Palette::kOrange},
                    {gun.Barrel, Palette::kBlue},
                    {nozzle, Palette::kOrange}});
    // The water is a box clipped to the round tank; its lower corners are about 16 pixels from the
    // tank's centre, outside the radius of 15.
    c.Fill(Shape::Box(vec2(58.0f, 93.0f), vec2(12.0f, 6.0f)) & tank, Palette::kBlue.Lighter(0.3f));
    c.Fill(Shape::Box(vec2(70.0f, 86.0f), vec2(32.0f, 2.5f), 2.5f), Palette::kWhite.WithAlpha(0.4f));
}

void DrawWingPistol(Canvas& c) {
    const Pistol gun = MakePistol(4.0f, 72.0f);
    // Three feathers turned 28, 18 and 8 degrees, each about its own centre. The lower ones are
    // smaller and flatter, which fans the wing out.
    const Shape wing = Shape::Ellipse(vec2(48.0f, 104.0f), vec2(28.0f, 10.0f))
                           .Rotated(Angle::Radians(28.0f), vec2(48.0f, 104.0f)) |
                       Shape::Ellipse(vec2(42.0f, 96.0f), vec2(24.0f, 8.0f))
                           .Rotated(Angle::Radians(18.0f), vec2(42.0f, 96.0f)) |
                       Shape::Ellipse(vec2(40.0f, 88.0f), vec2(18.0f, 7.0f))
                           .Rotated(Angle::Radians(8.0f), vec2(40.0f, 88.0f));
    // The wing comes last so that it lies in front of the barrel.
    DrawSticker(c, {{gun.Guard, Palette::kGold},
                    {gun.Grip, Palette::kGold},
                    {gun.Barrel, kSteel},
                    {wing, Palette::kWhite}});
    c.Fill(Shape::Strokes({{{30.0f, 94.0f}, {60.0f, 108.0f}}, {{28.0f, 88.0f}, {54.0f, 98.0f}}}, 1.2f) & wing,
           Palette::kLightGrey);
    c.Fill(Shape::Box(vec2(72.0f, 86.0f), vec2(28.0f, 2.5f), 2.5f), Palette::kWhite.WithAlpha(0.5f));
}

void DrawSharkGun(Canvas& c) {
    const Rgba skin = Rgba::Hex(0x6F8FAF);
    const Pistol gun = MakePistol(6.0f, 60.0f);
    // The shark's body takes the place of the barrel; from the pistol come the grip and the guard,
    // which the body covers at the top.
    const Shape body = Shape::Ellipse(vec2(70.0f, 80.0f), vec2(46.0f, 18.0f));
    const Shape fin = Shape::Polygon({{54.0f, 94.0f}, {76.0f, 94.0f}, {58.0f, 116.0f}}).Grown(1.5f);
    const Shape tail =
        Shape::Polygon({{30.0f, 80.0f}, {14.0f, 98.0f}, {20.0f, 80.0f}, {14.0f, 62.0f}}).Grown(1.5f);
    DrawSticker(c, {{gun.Guard, Palette::kInk.Lighter(0.3f)},
                    {gun.Grip, Palette::kInk.Lighter(0.3f)},
                    {tail, skin},
                    {fin, skin},
                    {body, skin}});
    c.Fill(Shape::Ellipse(vec2(78.0f, 72.0f), vec2(34.0f, 7.0f)) & body, Palette::kWhite);
    // The wedge reaches past the snout and is clipped to the body, so the open mouth ends at the
    // shark's outline. The teeth are then clipped to this clipped mouth.
    const Shape mouth = Shape::Polygon({{117.0f, 79.0f}, {96.0f, 74.0f}, {116.0f, 69.0f}}) & body;
    c.Fill(mouth, Palette::kInk);
    c.Fill(Shape::Polygon(
               {{100.0f, 75.0f}, {104.0f, 71.0f}, {108.0f, 76.5f}, {112.0f, 71.0f}, {114.0f, 77.5f}}) &
               mouth,
           Palette::kWhite);
    c.Fill(Shape::Circle(vec2(100.0f, 85.0f), 3.5f), Palette::kInk);
    c.Fill(Shape::Strokes({{{84.0f, 84.0f}, {82.0f, 78.0f}}, {{88.0f, 85.0f}, {86.0f, 79.0f}}}, 1.2f),
           skin.Darker(0.35f));
}

void DrawFlameGun(Canvas& c) {
    // The pistol is moved 12 pixels left, putting the muzzle at x 90 and leaving room on the right
    // for the flame.
    const Pistol gun = MakePistol(-12.0f, 72.0f);
    const Shape tank = Shape::Box(vec2(44.0f, 100.0f), vec2(18.0f, 10.0f), 8.0f);
    const Shape flame =
        Shape::Circle(vec2(100.0f, 78.0f), 11.0f) |
        Shape::Polygon({{100.0f, 89.0f}, {114.0f, 86.0f}, {112.0f, 96.0f}, {121.0f, 78.0f}, {100.0f, 67.0f}});
    // The flame begins at x 89, just behind the muzzle, and is listed first, so the barrel covers
    // its back edge and no gap opens. The tank overlaps the barrel's top in the same way.
    DrawSticker(c, {{flame, Palette::kOrange},
                    {tank, kSteel},
                    {gun.Guard, Palette::kInk.Lighter(0.3f)},
                    {gun.Grip, Palette::kInk.Lighter(0.3f)},
                    {gun.Barrel, Palette::kRed}});
    c.Fill(Shape::Circle(vec2(102.0f, 78.0f), 7.0f) |
               Shape::Polygon({{102.0f, 84.0f}, {114.0f, 79.0f}, {102.0f, 72.0f}}),
           Palette::kYellow);
    c.Fill(Shape::Box(vec2(54.0f, 86.0f), vec2(26.0f, 2.5f), 2.5f), Palette::kWhite.WithAlpha(0.4f));
    c.Fill(Shape::Segment(vec2(44.0f, 92.0f), vec2(44.0f, 90.0f), 2.5f), Palette::kRed);
}

void DrawChickenGun(Canvas& c) {
    const Pistol gun = MakePistol(0.0f, 64.0f);
    // Comb, beak, wattle and eye are placed relative to this point, so the head can be moved as a
    // whole.
    const vec2 head(98.0f, 86.0f);
    const Shape comb = Shape::Circle(head + vec2(-6.0f, 15.0f), 6.0f) |
                       Shape::Circle(head + vec2(2.0f, 18.0f), 6.0f) |
                       Shape::Circle(head + vec2(10.0f, 14.0f), 5.5f);
    const Shape beak =
        Shape::Polygon({head + vec2(12.0f, 4.0f), head + vec2(22.0f, -1.0f), head + vec2(12.0f, -6.0f)});
    const Shape wattle = Shape::Ellipse(head + vec2(10.0f, -11.0f), vec2(4.0f, 6.0f));
    // The head disc comes last because it covers the muzzle at x 94 and the inner ends of the
    // comb, wattle and beak.
    DrawSticker(c, {{gun.Guard, Palette::kOrange},
                    {gun.Grip, Palette::kOrange},
                    {gun.Barrel, Palette::kYellow},
                    {comb, Palette::kRed},
                    {wattle, Palette::kRed},
                    {beak, Palette::kOrange},
                    {Shape::Circle(head, 15.0f), Palette::kYellow}});
    c.Fill(Shape::Circle(head + vec2(4.0f, 4.0f), 3.0f), Palette::kInk);
    c.Fill(Shape::Box(vec2(62.0f, 86.0f), vec2(24.0f, 2.5f), 2.5f), Palette::kWhite.WithAlpha(0.5f));
}

} // namespace

// Appends one entry per item after whatever the catalogue already holds. The first text becomes
// the sprite name after the item_ prefix, and the second is only put into the description. Nothing
// ties the two together or to the painter, so a new item needs all three chosen to match.
void AddItemSprites(std::vector<SpriteRecipe>& catalogue) {
    catalogue.push_back(Item("banana", "Banana", DrawBanana));
    catalogue.push_back(Item("compa", "Compa (drawing compass)", DrawCompass));
    catalogue.push_back(Item("dynamite", "Dynamite", DrawDynamite));
    catalogue.push_back(Item("matchstick", "Matchstick", DrawMatchstick));
    catalogue.push_back(Item("mouse", "Mouse", DrawMouse));
    catalogue.push_back(Item("paper", "Paper (paper plane)", DrawPaperPlane));
    catalogue.push_back(Item("paper_knife", "PaperKnife", DrawPaperKnife));
    catalogue.push_back(Item("phone", "Phone", DrawPhone));
    catalogue.push_back(Item("speaker", "Speaker", DrawSpeaker));
    catalogue.push_back(Item("water_gun", "WaterGun", DrawWaterGun));
    catalogue.push_back(Item("whistle", "Whistle", DrawWhistle));
    catalogue.push_back(Item("basketball", "Basketball", DrawBasketball));
    catalogue.push_back(Item("toilet_plunger", "ToiletPlunger", DrawPlunger));
    catalogue.push_back(Item("puff_hammer", "PuffHammer", DrawPuffHammer));
    catalogue.push_back(Item("toy_mace", "ToyMace", DrawToyMace));
    catalogue.push_back(Item("puffer_fish", "PufferFish", DrawPufferFish));
    catalogue.push_back(Item("gas_monster", "GasMonster", DrawGasMonster));
    catalogue.push_back(Item("bass_axe", "BassAxe", DrawBassAxe));
    catalogue.push_back(Item("ocean_anchor", "OceanAnchor", DrawAnchor));
    catalogue.push_back(Item("wing_pistol", "WingPistol", DrawWingPistol));
    catalogue.push_back(Item("shark_gun", "SharkGun", DrawSharkGun));
    catalogue.push_back(Item("flame_gun", "FlameGun", DrawFlameGun));
    catalogue.push_back(Item("chicken_gun", "ChickenGun", DrawChickenGun));
}

} // namespace Tools
