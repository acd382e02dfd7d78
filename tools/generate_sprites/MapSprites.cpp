// Map-list pictures (thumbnail, frame, title per map), the bosses' portraits, the game's logo and
// the clean-board mini-game's board. Frames and titles are coloured: a locked map greys them out.
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "tools/generate_sprites/Angle.h"
#include "tools/generate_sprites/Palette.h"
#include "tools/generate_sprites/Pictogram.h"
#include "tools/generate_sprites/SpriteCatalogue.h"
#include "tools/generate_sprites/StrokeFont.h"

namespace Tools {

namespace {

using glm::vec2;

// DrawThumbnail, DrawFeature and DrawMapFrame place much of their artwork with literal pixel
// positions for a 256 by 160 canvas, such as x = 128 for the middle and y = 160 for the top.
// Changing either size means moving those numbers too. Y grows upwards from the bottom edge.
constexpr int kThumbnailWidth = 256;
constexpr int kThumbnailHeight = 160;
// Used by both the thumbnail and its frame, so the rounded edge of the frame follows the cut
// corners of the picture beneath it.
constexpr float kCornerRadius = 16.0f;
constexpr Rgba kDeskLeg = Rgba::Hex(0x4A4D55);

// The centrepiece of a room. A new value needs its own case in DrawFeature, which has no default,
// and a decision in DrawThumbnail on whether desks suit the room.
enum class Feature { Board, Music, Lab, Court, Shelves };

// Id becomes the suffix of three sprite names, so it has to be unique. Title is both lettered on
// the banner and quoted in the recipe descriptions. Accent colours the frame, the banner and the
// music notes; Wall and Floor only affect the thumbnail.
struct MapLook {
    std::string Id;
    std::string Title;
    Rgba Accent;
    Rgba Wall;
    Rgba Floor;
    Feature Show;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is the order in which the map recipes are added.
const std::vector<MapLook>& MapLooks() {
    static const std::vector<MapLook> s_looks = {
        {"classroom", "CLASSROOM", Palette::kBlue, Rgba::Hex(0xDCE3EC), Palette::kWood, Feature::Board},
        {"music_room", "MUSIC ROOM", Palette::kPurple, Rgba::Hex(0xE6DDF2), Rgba::Hex(0xB9875A),
         Feature::Music},
        {"science_lab", "SCIENCE LAB", Palette::kTeal, Rgba::Hex(0xD7EEEA), Rgba::Hex(0x9AA6B2),
         Feature::Lab},
        {"gym", "GYM", Palette::kOrange, Rgba::Hex(0xF1E2D0), Rgba::Hex(0xD9A25E), Feature::Court},
        {"library", "LIBRARY", Rgba::Hex(0xB5523B), Rgba::Hex(0xEFE3D3), Rgba::Hex(0x8C5E3C),
         Feature::Shelves},
    };
    return s_looks;
}

// A school desk seen from the front: top, front panel and legs.
void DrawDesk(Canvas& c, vec2 centre, float scale) {
    const Rgba wood = Palette::kWood;
    c.Fill(Shape::Box(centre + vec2(-18.0f, -14.0f) * scale, vec2(2.0f, 10.0f) * scale) |
               Shape::Box(centre + vec2(18.0f, -14.0f) * scale, vec2(2.0f, 10.0f) * scale),
           kDeskLeg);
    c.Fill(Shape::Box(centre + vec2(0.0f, -4.0f) * scale, vec2(20.0f, 6.0f) * scale, 1.5f),
           wood.Darker(0.25f));
    c.Fill(Shape::Box(centre + vec2(0.0f, 3.0f) * scale, vec2(23.0f, 3.0f) * scale, 1.5f),
           wood.Lighter(0.15f));
}

// half is the half-size of the writing surface; the wooden rim adds 5 on each side. The writing
// starts 10 in from the left edge, while the chalk line below it ends at a fixed 10 right of
// centre, so narrowing the board shortens the line from the left only.
void DrawBoard(Canvas& c, vec2 centre, vec2 half) {
    c.Fill(Shape::Box(centre, half + vec2(5.0f), 3.0f), Palette::kWood.Darker(0.2f));
    c.Fill(Shape::Box(centre, half, 2.0f), Palette::kChalkboard);
    c.Fill(StrokeFont::Text("2+3=5", centre + vec2(-half.x + 10.0f, 2.0f), 12.0f, 2.2f),
           Palette::kWhite.WithAlpha(0.8f));
    c.Fill(Shape::Strokes({{centre + vec2(-half.x + 10.0f, -10.0f), centre + vec2(10.0f, -8.0f)}}, 1.2f),
           Palette::kWhite.WithAlpha(0.5f));
}

// base is the middle of the flask's bottom edge, which lets a caller stand it on a surface by
// passing that surface's top. Growing the polygon by 1.5 softens its corners, and the ink outline
// is the same shape grown by a further 2.5.
void DrawFlask(Canvas& c, vec2 base, Rgba liquid) {
    const Shape flask =
        Shape::Polygon({base + vec2(-16.0f, 0.0f), base + vec2(16.0f, 0.0f), base + vec2(5.0f, 24.0f),
                        base + vec2(5.0f, 36.0f), base + vec2(-5.0f, 36.0f), base + vec2(-5.0f, 24.0f)})
            .Grown(1.5f);
    c.Fill(flask.Grown(2.5f), Palette::kInk);
    c.Fill(flask, Palette::kWhite.WithAlpha(0.9f));
    // Intersecting with the flask gives the liquid its sloping sides. The box reaches from 4 below
    // base to 14 above it, so 14 is the fill level.
    c.Fill(flask & Shape::Box(base + vec2(0.0f, 5.0f), vec2(20.0f, 9.0f)), liquid);
    c.Fill(Shape::Circle(base + vec2(4.0f, 41.0f), 2.5f) | Shape::Circle(base + vec2(-3.0f, 46.0f), 2.0f),
           liquid.WithAlpha(0.8f));
}

// Runs after the wall, floor and skirting are painted and before the desks, so objects here may
// overlap the skirting and reach down onto the floor. Within each case, later fills cover earlier
// ones.
void DrawFeature(Canvas& c, const MapLook& look) {
    const vec2 boardCentre(128.0f, 108.0f);
    switch (look.Show) {
    case Feature::Board:
        DrawBoard(c, boardCentre, vec2(56.0f, 24.0f));
        break;
    case Feature::Music: {
        // Shifted right and made narrower to leave the left side of the wall free for the notes.
        // The piano drawn later hides the board's lower right corner.
        DrawBoard(c, boardCentre + vec2(30.0f, 0.0f), vec2(40.0f, 22.0f));
        const Shape notes = Pictogram::Place(Pictogram::NotePair(), vec2(54.0f, 110.0f), 20.0f) |
                            Pictogram::Place(Pictogram::Note(), vec2(86.0f, 124.0f), 12.0f);
        c.Fill(notes.Grown(2.5f), Palette::kInk);
        c.Fill(notes, look.Accent);
        // An upright piano against the wall.
        c.Fill(Shape::Box(vec2(214.0f, 74.0f), vec2(30.0f, 26.0f), 3.0f), Palette::kInk.Lighter(0.1f));
        c.Fill(Shape::Box(vec2(214.0f, 64.0f), vec2(26.0f, 5.0f)), Palette::kWhite);
        // Six dark keys at x = 194, 202 and so on up to 234, inside the white strip that runs from
        // 188 to 240. Their tops at y = 69 line up with the top of the strip.
        for (int i = 0; i < 6; ++i) {
            c.Fill(Shape::Box(vec2(194.0f + 8.0f * static_cast<float>(i), 66.0f), vec2(1.8f, 3.0f)),
                   Palette::kInk);
        }
        break;
    }
    case Feature::Lab:
        DrawBoard(c, boardCentre + vec2(0.0f, 6.0f), vec2(50.0f, 20.0f));
        // The bench top lies at 46 + 4 = 50, the same y that is passed as base to both flasks.
        // Move them together, or the flasks will float or sink.
        c.Fill(Shape::Box(vec2(128.0f, 46.0f), vec2(46.0f, 4.0f), 1.5f), Palette::kInk.Lighter(0.25f));
        DrawFlask(c, vec2(108.0f, 50.0f), Palette::kGreen);
        DrawFlask(c, vec2(148.0f, 50.0f), Palette::kPink);
        break;
    case Feature::Court: {
        // Backboard, rim and net, with a ball on the floor.
        c.Fill(Shape::Box(vec2(128.0f, 114.0f), vec2(30.0f, 20.0f), 2.0f).Grown(2.5f), Palette::kInk);
        c.Fill(Shape::Box(vec2(128.0f, 114.0f), vec2(30.0f, 20.0f), 2.0f), Palette::kWhite);
        c.Fill(Shape::Box(vec2(128.0f, 110.0f), vec2(10.0f, 8.0f)).Outline(1.5f), Palette::kRed);
        // The net narrows from 28 wide at the rim to 20 at the bottom. It is drawn before the rim
        // so that the orange ellipse covers the upper ends of the strands.
        c.Fill(Shape::Strokes({{{114.0f, 96.0f}, {118.0f, 80.0f}},
                               {{128.0f, 96.0f}, {128.0f, 80.0f}},
                               {{142.0f, 96.0f}, {138.0f, 80.0f}},
                               {{116.0f, 88.0f}, {140.0f, 88.0f}}},
                              1.2f),
               Palette::kWhite);
        c.Fill(Shape::Ellipse(vec2(128.0f, 96.0f), vec2(15.0f, 3.5f)).Outline(1.8f), Palette::kOrange);
        const vec2 ball(196.0f, 30.0f);
        c.Fill(Shape::Circle(ball, 14.0f), Palette::kInk);
        c.Fill(Shape::Circle(ball, 12.0f), Palette::kOrange);
        c.Fill((Shape::Segment(ball - vec2(12.0f, 0.0f), ball + vec2(12.0f, 0.0f), 1.0f) |
                Shape::Segment(ball - vec2(0.0f, 12.0f), ball + vec2(0.0f, 12.0f), 1.0f)) &
                   Shape::Circle(ball, 12.0f),
               Palette::kInk);
        break;
    }
    case Feature::Shelves: {
        const Rgba bookColours[5] = {Palette::kRed, Palette::kBlue, Palette::kGreen, Palette::kYellow,
                                     Palette::kPurple};
        // Two bookcases spanning x = 22 to 102 and 154 to 234, which leaves a gap of 52 in the
        // middle for the clock.
        for (const float shelfX : {62.0f, 194.0f}) {
            c.Fill(Shape::Box(vec2(shelfX, 94.0f), vec2(40.0f, 44.0f), 2.0f), Palette::kBrown.Darker(0.2f));
            for (int row = 0; row < 3; ++row) {
                // y is the upper face of the plank, where the books stand: 64, 92 and 120. The
                // plank itself is centred 2 lower. The tallest book on the top row ends at 135,
                // just under the case's top at 138.
                const float y = 64.0f + 28.0f * static_cast<float>(row);
                c.Fill(Shape::Box(vec2(shelfX, y - 2.0f), vec2(36.0f, 2.0f)), Palette::kBrown.Lighter(0.2f));
                for (int book = 0; book < 7; ++book) {
                    // A fixed formula instead of random numbers, so each run draws the same books.
                    // Stepping by 3 modulo 5 means neighbours never share a colour, and shelfX
                    // makes the two cases differ: the first book of the bottom row gives 62 % 5 =
                    // 2, green, on the left and 194 % 5 = 4, purple, on the right.
                    const int pick = (book * 3 + row * 2 + static_cast<int>(shelfX)) % 5;
                    // Gives heights of 9, 11, 13 or 15. For example, book 1 in row 0 has 7 % 4 =
                    // 3, hence 9 + 6 = 15.
                    const float height = 9.0f + static_cast<float>((book * 7 + row * 5) % 4) * 2.0f;
                    c.Fill(
                        Shape::Box(vec2(shelfX - 30.0f + 10.0f * static_cast<float>(book), y + height * 0.5f),
                                   vec2(4.0f, height * 0.5f), 1.0f),
                        bookColours[pick]);
                }
            }
        }
        // A wall clock between the shelves.
        const vec2 clock(128.0f, 110.0f);
        c.Fill(Shape::Circle(clock, 16.0f), Palette::kInk);
        c.Fill(Shape::Circle(clock, 13.0f), Palette::kWhite);
        // One stroke bent at the centre: the long hand points up and the short one right, so the
        // clock shows three.
        c.Fill(Shape::Strokes({{clock + vec2(0.0f, 9.0f), clock, clock + vec2(6.0f, 0.0f)}}, 1.5f),
               Palette::kInk);
        break;
    }
    }
}

// Paints from back to front: wall, floor, skirting, centrepiece, desks. The rounded corners are
// cut last because the centrepiece and desks are not clipped as they are drawn.
void DrawThumbnail(Canvas& c, const MapLook& look) {
    const vec2 m = c.Centre();
    const Shape frame = Shape::Box(m, m - vec2(1.0f), kCornerRadius);
    // Height at which wall and floor meet. The wall gradient ends here, the floor box is exactly
    // this tall, and the skirting is placed from it.
    const float horizon = 56.0f;
    c.Fill(frame, Gradient{vec2(0.0f, 160.0f), look.Wall.Lighter(0.4f), vec2(0.0f, horizon), look.Wall});
    // The floor, its boards converging toward the back wall.
    const Shape floor = frame & Shape::Box(vec2(128.0f, horizon * 0.5f), vec2(140.0f, horizon * 0.5f));
    c.Fill(floor, Gradient{vec2(0.0f, horizon), look.Floor.Darker(0.15f), vec2(0.0f, 0.0f),
                           look.Floor.Lighter(0.1f)});
    std::vector<std::vector<vec2>> boards;
    // Nine lines spaced 26 apart at the horizon and 52 apart at the bottom edge. Since both
    // spacings grow from x = 128, the lines aim at one vanishing point. The outer ones leave the
    // canvas, for example i = 4 ends at x = 336, and the intersection with floor trims them.
    for (int i = -4; i <= 4; ++i) {
        const float x = static_cast<float>(i);
        boards.push_back({{128.0f + x * 26.0f, horizon}, {128.0f + x * 52.0f, 0.0f}});
    }
    c.Fill(Shape::Strokes(std::move(boards), 0.8f) & floor, look.Floor.Darker(0.3f));
    // Skirting from y = 55.5 to 60.5. It dips half a pixel below the horizon to cover the seam
    // between the two gradients.
    c.Fill(Shape::Box(vec2(128.0f, horizon + 2.0f), vec2(140.0f, 2.5f)) & frame, look.Wall.Darker(0.35f));
    DrawFeature(c, look);
    // The gym keeps its floor clear; a desk at (196, 36) would sit on top of the ball. The far row
    // comes first and is smaller, so the near row overlaps its legs. The near row's own legs run
    // off the bottom of the canvas.
    if (look.Show != Feature::Court) {
        for (const auto& [x, y, s] : {std::tuple{60.0f, 36.0f, 0.9f}, std::tuple{128.0f, 36.0f, 0.9f},
                                      std::tuple{196.0f, 36.0f, 0.9f}, std::tuple{40.0f, 14.0f, 1.15f},
                                      std::tuple{128.0f, 14.0f, 1.15f}, std::tuple{216.0f, 14.0f, 1.15f}}) {
            DrawDesk(c, vec2(x, y), s);
        }
    }
    // Keep the picture inside its rounded corners.
    c.Cut(Shape::Box(m, m + vec2(8.0f)) - frame);
}

void DrawMapFrame(Canvas& c, const MapLook& look) {
    const vec2 m = c.Centre();
    const Shape outer = Shape::Box(m, m - vec2(1.0f), kCornerRadius);
    const Shape band = outer - outer.Grown(-10.0f);
    c.Fill(band, Gradient{vec2(0.0f, 160.0f), look.Accent.Lighter(0.25f), vec2(0.0f, 0.0f),
                          look.Accent.Darker(0.2f)});
    c.Fill(outer.Grown(-8.0f) - outer.Grown(-10.0f), look.Accent.Darker(0.45f));
    c.Fill(outer - outer.Grown(-2.0f), look.Accent.Darker(0.45f));
}

// On the 256 by 64 canvas the ribbon spans y = 8 to 60, which is where the gradient's end points
// come from. The darker copy 4 lower shows as a lip along the bottom.
void DrawMapTitle(Canvas& c, const MapLook& look) {
    const vec2 m = c.Centre();
    const Shape ribbon = Shape::Box(m + vec2(0.0f, 2.0f), vec2(122.0f, 26.0f), 14.0f);
    c.Fill(ribbon.Translated(vec2(0.0f, -4.0f)), look.Accent.Darker(0.4f));
    c.Fill(ribbon,
           Gradient{m + vec2(0.0f, 28.0f), look.Accent.Lighter(0.2f), m - vec2(0.0f, 24.0f), look.Accent});
    // Picks a letter height that keeps the title within 208 wide, capped at 26. The 0.2 is the
    // stroke width relative to that height and must match the cap * 0.2f below, or the lettering
    // would not have the width that was measured.
    const float cap = StrokeFont::CapHeightToFit(look.Title, 208.0f, 26.0f, 0.2f);
    const Shape text = StrokeFont::TextCentred(look.Title, m + vec2(0.0f, 2.0f), cap, cap * 0.2f);
    c.Fill(text.Translated(vec2(0.0f, -2.0f)), look.Accent.Darker(0.5f));
    c.Fill(text, Palette::kWhite);
}

// A rage boss's portrait: its head shape and colour in a round badge, angry eyes and a grin.
struct BossLook {
    // Id ends the sprite name, while Map only appears in the recipe's description. Head must be
    // set, since it is called without a check; it receives the face centre and returns the
    // silhouette. Extras may be empty and paints between the head and the face.
    std::string Id;
    std::string Map;
    Rgba Colour;
    std::function<Shape(vec2)> Head;
    std::function<void(Canvas&, vec2, Rgba)> Extras;
};

// side mirrors each eye about the centre line. The pupil moves by -2 * side, which is towards the
// nose in both cases: the right eye at x = 16 gets its pupil at 14, the left one at -14.
void DrawBossFace(Canvas& c, vec2 centre) {
    for (const float side : {-1.0f, 1.0f}) {
        const vec2 eye = centre + vec2(16.0f * side, 6.0f);
        c.Fill(Shape::Circle(eye, 9.0f), Palette::kWhite);
        c.Fill(Shape::Circle(eye + vec2(-2.0f * side, -1.0f), 4.0f), Palette::kInk);
        c.Fill(Shape::Segment(eye + vec2(-10.0f * side, 12.0f), eye + vec2(8.0f * side, 7.0f), 3.5f),
               Palette::kInk);
    }
    const Shape mouth = Shape::Box(centre + vec2(0.0f, -18.0f), vec2(18.0f, 7.0f), 6.0f);
    c.Fill(mouth, Palette::kInk);
    // Two teeth hanging from just inside the mouth's upper edge; the ink box has to be painted
    // before them.
    c.Fill(Shape::Polygon(
               {centre + vec2(-14.0f, -12.0f), centre + vec2(-8.0f, -20.0f), centre + vec2(-2.0f, -12.0f)}) |
               Shape::Polygon(
                   {centre + vec2(2.0f, -12.0f), centre + vec2(8.0f, -20.0f), centre + vec2(14.0f, -12.0f)}),
           Palette::kWhite);
}

void DrawBossIcon(Canvas& c, const BossLook& look) {
    const vec2 m = c.Centre();
    c.Fill(Shape::Circle(m, 62.0f), Palette::kInk);
    c.Fill(Shape::Circle(m, 58.0f), Gradient{m + vec2(0.0f, 58.0f), look.Colour.Lighter(0.6f),
                                             m - vec2(0.0f, 58.0f), look.Colour.Lighter(0.2f)});
    const vec2 face = m + vec2(0.0f, -4.0f);
    // Clipped to the coloured disc because a head may be larger than the badge. The horn tips of
    // zoravel, for instance, lie about 65.6 from the middle, past the radius of 58. The outline is
    // clipped again after growing, for the same reason.
    const Shape head = look.Head(face) & Shape::Circle(m, 58.0f);
    c.Fill(head.Grown(3.5f) & Shape::Circle(m, 58.0f), Palette::kInk);
    c.Fill(head, Gradient{face + vec2(0.0f, 40.0f), look.Colour.Lighter(0.1f), face - vec2(0.0f, 40.0f),
                          look.Colour.Darker(0.2f)});
    if (look.Extras) {
        look.Extras(c, face, look.Colour);
    }
    DrawBossFace(c, face);
    // Drawn last to restore the dark rim, as extras are not clipped to the disc and may paint over
    // it.
    c.Fill(Shape::Ring(m, 60.0f, 2.0f), Palette::kInk);
}

// Returns a fresh list by value on each call, unlike MapLooks, so references to its elements last
// only as long as the caller keeps the list.
std::vector<BossLook> BossLooks() {
    return {
        {"zoravel", "Classroom and Library", Palette::kPurple,
         [](vec2 f) {
             return Shape::Circle(f, 36.0f) |
                    Shape::Polygon(
                        {f + vec2(-34.0f, 16.0f), f + vec2(-40.0f, 56.0f), f + vec2(-16.0f, 30.0f)})
                        .Grown(2.0f) |
                    Shape::Polygon({f + vec2(34.0f, 16.0f), f + vec2(40.0f, 56.0f), f + vec2(16.0f, 30.0f)})
                        .Grown(2.0f);
         },
         nullptr},
        {"morvantis", "Music Room", Palette::kTeal,
         [](vec2 f) { return Shape::Box(f, vec2(34.0f, 36.0f), 10.0f); },
         [](Canvas& c, vec2 f, Rgba) {
             const Shape phones = Shape::Arc(f + vec2(0.0f, 4.0f), 42.0f, Angle::Radians(20.0f),
                                             Angle::Radians(140.0f), 4.0f) |
                                  Shape::Box(f + vec2(-40.0f, 2.0f), vec2(8.0f, 14.0f), 4.0f) |
                                  Shape::Box(f + vec2(40.0f, 2.0f), vec2(8.0f, 14.0f), 4.0f);
             c.Fill(phones.Grown(2.5f), Palette::kInk);
             c.Fill(phones, Palette::kPink);
         }},
        {"keppakep", "Science Lab", Palette::kGreen,
         [](vec2 f) {
             return Shape::Polygon({f + vec2(0.0f, 56.0f), f + vec2(-40.0f, -30.0f), f + vec2(40.0f, -30.0f)})
                 .Grown(6.0f);
         },
         [](Canvas& c, vec2 f, Rgba) {
             const Shape strap = Shape::Box(f + vec2(0.0f, 8.0f), vec2(38.0f, 4.0f));
             c.Fill(strap, Palette::kInk);
             for (const float side : {-1.0f, 1.0f}) {
                 // The goggles share the eye positions of DrawBossFace, 16 to each side and 6 up.
                 // The white eyes of radius 9 are painted later, leaving a thin blue ring inside
                 // the dark one. Moving the eyes there means moving these too.
                 c.Fill(Shape::Circle(f + vec2(16.0f * side, 6.0f), 13.0f), Palette::kInk);
                 c.Fill(Shape::Circle(f + vec2(16.0f * side, 6.0f), 10.0f), Palette::kSky);
             }
         }},
        {"oskalun", "Gym", Palette::kOrange, [](vec2 f) { return Shape::Ellipse(f, vec2(42.0f, 34.0f)); },
         [](Canvas& c, vec2 f, Rgba) {
             // Repeats the ellipse of this boss's head so that the band ends exactly at its
             // outline; change both together.
             const Shape band =
                 Shape::Ellipse(f, vec2(42.0f, 34.0f)) & Shape::Box(f + vec2(0.0f, 24.0f), vec2(44.0f, 5.0f));
             c.Fill(band, Palette::kRed);
             c.Fill(Shape::Polygon({f + vec2(40.0f, 26.0f), f + vec2(54.0f, 34.0f), f + vec2(52.0f, 18.0f)})
                        .Grown(1.5f),
                    Palette::kRed);
         }},
    };
}

void DrawBoardSurface(Canvas& c) {
    const vec2 m = c.Centre();
    c.Fill(Shape::Box(m, m - vec2(1.0f), 10.0f), Gradient{vec2(0.0f, 160.0f), Palette::kWood.Lighter(0.1f),
                                                          vec2(0.0f), Palette::kWood.Darker(0.2f)});
    // The writing surface starts 14 in from the canvas edge, with a corner radius of 4. The rim
    // and its corners therefore fit within the slice border of 24 given in AddMapSprites and keep
    // their shape when the board is stretched.
    const Shape board = Shape::Box(m, m - vec2(14.0f), 4.0f);
    c.Fill(board.Grown(2.0f), Palette::kBrown.Darker(0.3f));
    c.Fill(board, Palette::kChalkboard);
    // Faint chalk smudges: a tiny circle with a wide, almost transparent glow. Their spread stays
    // clear of the wooden rim.
    for (const auto& [x, y, r] : {std::tuple{70.0f, 100.0f, 30.0f}, std::tuple{180.0f, 60.0f, 36.0f},
                                  std::tuple{130.0f, 120.0f, 22.0f}}) {
        c.FillGlow(Shape::Circle(vec2(x, y), 1.0f), Palette::kWhite.WithAlpha(0.05f), r);
    }
}

// Paints no background, so everything but the writing is transparent and the board sprite shows
// through. Positions assume the same 256 by 160 canvas as DrawBoardSurface and stay inside its
// writing surface, 14 in from each edge.
void DrawChalk(Canvas& c) {
    const Rgba chalk = Palette::kWhite.WithAlpha(0.9f);
    c.Fill(StrokeFont::Text("2+3=5", vec2(34.0f, 106.0f), 22.0f, 4.0f), chalk);
    c.Fill(StrokeFont::Text("7-4=3", vec2(34.0f, 70.0f), 22.0f, 4.0f), chalk);
    c.Fill(StrokeFont::Text("6*2=?", vec2(34.0f, 34.0f), 22.0f, 4.0f), chalk);
    c.Fill(Shape::Ring(vec2(190.0f, 96.0f), 20.0f, 2.0f) |
               StrokeFont::TextCentred("9", vec2(190.0f, 96.0f), 18.0f, 3.5f),
           chalk);
    c.Fill(
        Shape::Strokes({{{164.0f, 50.0f}, {180.0f, 64.0f}, {196.0f, 44.0f}, {212.0f, 62.0f}, {226.0f, 46.0f}},
                        {{160.0f, 30.0f}, {228.0f, 32.0f}}},
                       2.5f),
        chalk.WithAlpha(0.7f));
}

} // namespace

// Appends to the catalogue without clearing it or checking for names already present: three
// recipes per map, one per boss, then the logo and the two mini-game layers.
void AddMapSprites(std::vector<SpriteRecipe>& catalogue) {
    for (const MapLook& look : MapLooks()) {
        catalogue.push_back(SpriteRecipe::Make(
            "map_thumbnail_" + look.Id, "map list and win view: picture of " + look.Title, kThumbnailWidth,
            kThumbnailHeight, {}, [look](Canvas& c) { DrawThumbnail(c, look); }));
        catalogue.push_back(SpriteRecipe::Make(
            "map_frame_" + look.Id,
            "map list and win view: frame around the " + look.Title + " picture (sliced)", kThumbnailWidth,
            kThumbnailHeight, SpriteBorder::All(24), [look](Canvas& c) { DrawMapFrame(c, look); }));
        catalogue.push_back(SpriteRecipe::Make("map_title_" + look.Id,
                                               "map list and win view: title banner \"" + look.Title + "\"",
                                               256, 64, {}, [look](Canvas& c) { DrawMapTitle(c, look); }));
    }
    for (const BossLook& look : BossLooks()) {
        catalogue.push_back(SpriteRecipe::Make(
            "boss_icon_" + look.Id, "boss portrait on the anger and health bars (" + look.Map + ")", 128, 128,
            {}, [look](Canvas& c) { DrawBossIcon(c, look); }));
    }
    catalogue.push_back(SpriteRecipe::Make(
        "logo", "the game's name on the Home and loading screens", 256, 96, {}, [](Canvas& c) {
            const vec2 m = c.Centre();
            const Shape ribbon = Shape::Box(m + vec2(0.0f, 2.0f), vec2(124.0f, 40.0f), 20.0f);
            c.Fill(ribbon.Translated(vec2(0.0f, -4.0f)), Palette::kBlue.Darker(0.45f));
            c.Fill(ribbon,
                   Gradient{m + vec2(0.0f, 42.0f), Palette::kSky, m - vec2(0.0f, 38.0f), Palette::kBlue});
            const float cap = StrokeFont::CapHeightToFit("CLASSROOM", 216.0f, 40.0f, 0.22f);
            const Shape text = StrokeFont::TextCentred("CLASSROOM", m + vec2(0.0f, 2.0f), cap, cap * 0.22f);
            // Two dark copies grown by 3, one of them 3 lower, give the letters an outline that is
            // thicker underneath. Both must come before the yellow fill.
            c.Fill(text.Grown(3.0f).Translated(vec2(0.0f, -3.0f)), Palette::kInk);
            c.Fill(text.Grown(3.0f), Palette::kInk);
            c.Fill(text, Palette::kYellow);
        }));
    catalogue.push_back(SpriteRecipe::Make("minigame_board",
                                           "clean-board mini-game: the clean board (sliced) under the chalk",
                                           256, 160, SpriteBorder::All(24), DrawBoardSurface));
    catalogue.push_back(SpriteRecipe::Make("minigame_board_chalk",
                                           "clean-board mini-game: the chalk writing the player wipes away",
                                           256, 160, {}, DrawChalk));
}

} // namespace Tools
