// Icons: white glyphs for buttons and menus (the UI tints them), and coloured pictures whose colour
// carries meaning (coins, hearts, stars, marks, moods, notes, the settings toggles).
#include <cmath>
#include <string>
#include <utility>

#include "tools/generate_sprites/Angle.h"
#include "tools/generate_sprites/Palette.h"
#include "tools/generate_sprites/Pictogram.h"
#include "tools/generate_sprites/SpriteCatalogue.h"
#include "tools/generate_sprites/StrokeFont.h"

namespace Tools {

namespace {

using glm::vec2;

constexpr float kPi = Angle::kPi;
// Size passed to Place for the glyphs that go through WhiteIcon. The icons made of text, and the
// pick-up icon with the advertisement badge, set their own sizes, so a change here does not carry
// over to them.
constexpr float kIconExtent = 50.0f;

// A white glyph centred on a 128 x 128 canvas.
SpriteRecipe WhiteIcon(std::string name, std::string use, Shape unitGlyph) {
    // The glyph is moved into the painter, which then owns it and does not depend on this call's
    // parameters. The capture is read-only inside the lambda, so painting twice gives the same
    // picture.
    return SpriteRecipe::Make(std::move(name), std::move(use), 128, 128, {},
                              [glyph = std::move(unitGlyph)](Canvas& c) {
                                  c.Fill(Pictogram::Place(glyph, c.Centre(), kIconExtent), Palette::kWhite);
                              });
}

// Shape with a dark rim of the given width around it, then the shape itself.
void FillOutlined(Canvas& canvas, const Shape& shape, Rgba colour, Rgba rim, float width) {
    // The grown shape also covers the shape's own area, so it has to go down first; in the other
    // order the rim would hide the colour. With a width of 4 the rim shows for 4 pixels outside
    // the edge. A translucent colour would let the rim show through.
    canvas.Fill(shape.Grown(width), rim);
    canvas.Fill(shape, colour);
}

// The glyph with a slash across it, the glyph cleared around the slash so the two read apart.
Shape Slashed(const Shape& unitGlyph) {
    // The gap is cut before the slash is added, because subtracting the grown slash from the
    // finished union would remove the slash as well. The 0.1 is in the glyph's own units, since
    // this runs before Place sizes the result.
    return (unitGlyph - Pictogram::Slash().Grown(0.1f)) | Pictogram::Slash();
}

// A settings toggle: a lipped rounded square, green when on and grey when off, with a white glyph.
SpriteRecipe Toggle(std::string name, std::string use, Shape unitGlyph, bool on) {
    return SpriteRecipe::Make(
        std::move(name), std::move(use), 128, 128, {}, [glyph = std::move(unitGlyph), on](Canvas& c) {
            const Rgba face = on ? Palette::kGreen : Palette::kGrey;
            const vec2 m = c.Centre();
            // Both boxes have the same size and differ only in height on the canvas. The dark one
            // spans y 4 to 116 and the face spans 12 to 124, so 8 pixels of dark stay visible
            // along the bottom as the lip.
            c.Fill(Shape::Box(m - vec2(0.0f, 4.0f), vec2(58.0f, 56.0f), 24.0f), face.Darker(0.3f));
            c.Fill(Shape::Box(m + vec2(0.0f, 4.0f), vec2(58.0f, 56.0f), 24.0f), face);
            // The glyph is centred on the raised face at (64, 68), not on the canvas centre, so it
            // has to move together with the face. The off state is marked twice, by the grey face
            // and by the slash.
            const Shape placed = Pictogram::Place(on ? glyph : Slashed(glyph), m + vec2(0.0f, 4.0f), 38.0f);
            c.Fill(placed, Palette::kWhite);
        });
}

// A round face in the mood's colour; features are drawn on top by the caller.
void DrawFace(Canvas& c, Rgba colour) {
    const vec2 m = c.Centre();
    // The disc covers the middle of the canvas, so DrawFace must run before the eyes, brows and
    // mouth. Radii 58 and 52 leave a 6 pixel dark ring.
    c.Fill(Shape::Circle(m, 58.0f), colour.Darker(0.35f));
    // The blend runs from the lighter tone at the top of the inner disc, y 116, down to the plain
    // mood colour at its bottom, y 12.
    c.Fill(Shape::Circle(m, 52.0f),
           Gradient{m + vec2(0.0f, 52.0f), colour.Lighter(0.25f), m - vec2(0.0f, 52.0f), colour});
}

// Eyes at a given height, 18 pixels to either side of x = 64. The x positions are fixed, so this
// suits a canvas 128 pixels wide.
void DrawEyes(Canvas& c, float y, float radius) {
    c.Fill(Shape::Circle(vec2(46.0f, y), radius), Palette::kInk);
    c.Fill(Shape::Circle(vec2(82.0f, y), radius), Palette::kInk);
}

// Brows tilted by drop pixels toward the nose (negative raises the inner ends).
void DrawBrows(Canvas& c, float y, float drop) {
    // Each brow pivots around its middle, which stays at y while the ends move by half of drop.
    // With y = 88 and drop = 12 the outer ends sit at 94 and the inner ends at 82, which gives a
    // frown.
    c.Fill(Shape::Strokes({{{32.0f, y + drop * 0.5f}, {56.0f, y - drop * 0.5f}},
                           {{96.0f, y + drop * 0.5f}, {72.0f, y - drop * 0.5f}}},
                          4.5f),
           Palette::kInk);
}

// A music note for the falling notes: coloured with a dark rim.
SpriteRecipe NoteSprite(std::string name, std::string use, Shape unitGlyph, Rgba colour) {
    return SpriteRecipe::Make(
        std::move(name), std::move(use), 128, 128, {}, [glyph = std::move(unitGlyph), colour](Canvas& c) {
            // The rim is a darker tone of the note's own colour, so each note keeps its hue right
            // up to the edge. The rim adds 4 pixels outside the placed glyph, which the size of 50
            // has to leave room for.
            FillOutlined(c, Pictogram::Place(glyph, c.Centre(), 50.0f), colour, colour.Darker(0.5f), 4.0f);
        });
}

// A disc badge with a white glyph: result marks.
SpriteRecipe MarkSprite(std::string name, std::string use, Shape unitGlyph, Rgba colour) {
    return SpriteRecipe::Make(std::move(name), std::move(use), 128, 128, {},
                              [glyph = std::move(unitGlyph), colour](Canvas& c) {
                                  const vec2 m = c.Centre();
                                  // The darker disc shows as a 6 pixel ring, from radius 54 to 60.
                                  // The glyph is placed at 36 so that it stays well within the
                                  // inner disc.
                                  c.Fill(Shape::Circle(m, 60.0f), colour.Darker(0.3f));
                                  c.Fill(Shape::Circle(m, 54.0f), colour);
                                  c.Fill(Pictogram::Place(glyph, m, 36.0f), Palette::kWhite);
                              });
}

// Pill-shaped badge holding a play triangle and the letters AD, laid out from the half size alone
// so that it works at different scales. It is used as a sprite of its own and as a corner mark on
// the pick-up icon. Both callers pass a half width larger than the half height, which the rounded
// ends rely on.
void DrawAdBadge(Canvas& c, vec2 centre, vec2 half) {
    // A corner radius equal to the half height turns the short sides into half circles.
    const Shape badge = Shape::Box(centre, half, half.y);
    c.Fill(badge.Grown(3.0f), Palette::kInk);
    c.Fill(badge, Gradient{centre + vec2(0.0f, half.y), Palette::kYellow, centre - vec2(0.0f, half.y),
                           Palette::kOrange});
    // Everything in the badge follows half.y. For the 128 x 64 sprite half.y is 26, so the letters
    // are 24.7 pixels high, the triangle's half size is 14.3 and the gap between the two is about
    // 8.6.
    const float cap = half.y * 0.95f;
    const float textWidth = StrokeFont::Width("AD", cap);
    const float play = half.y * 0.55f;
    // Triangle, gap and text are centred as one group: their widths are added up and half the sum
    // is taken off the centre. The 0.35 gap appears again where the text is placed, and both must
    // change together or the group drifts off centre.
    const float left = centre.x - (textWidth + play * 2.0f + cap * 0.35f) * 0.5f;
    // Place takes a centre, so the triangle is put one half size to the right of the group's left
    // edge.
    c.Fill(Pictogram::Place(Pictogram::Play(), vec2(left + play, centre.y), play), Palette::kInk);
    // Text starts from its lower left corner here, so half the letter height is subtracted to
    // centre it vertically.
    c.Fill(StrokeFont::Text("AD", vec2(left + play * 2.0f + cap * 0.35f, centre.y - cap * 0.5f), cap,
                            cap * 0.2f),
           Palette::kInk);
}

// Appends the icons meant to be tinted. WhiteIcon takes a single unit glyph, so pictures made of
// text or of several fills build their recipe directly.
void AddWhiteIcons(std::vector<SpriteRecipe>& catalogue) {
    // The same cross serves for closing and for a wrong answer; the argument, 0.12 here and 0.18
    // for icon_cross, keeps the two pictures distinct.
    catalogue.push_back(
        WhiteIcon("icon_close", "close buttons of views and popups", Pictogram::Cross(0.12f)));
    catalogue.push_back(WhiteIcon("icon_tick", "confirm, claim, completed", Pictogram::Tick()));
    catalogue.push_back(WhiteIcon("icon_cross", "wrong, cancel", Pictogram::Cross(0.18f)));
    catalogue.push_back(
        WhiteIcon("icon_arrow_right", "next (result Next, tutorial Next), list forward", Pictogram::Arrow()));
    // The glyph points right and is centred on the origin, so turning it about (0, 0) changes its
    // direction without moving it off the centre of the icon.
    catalogue.push_back(
        WhiteIcon("icon_arrow_left", "back, list backward", Pictogram::Arrow().Rotated(kPi, vec2(0.0f))));
    // With y up, a quarter turn counter-clockwise takes right to up; the negative quarter turn
    // below takes it to down.
    catalogue.push_back(WhiteIcon("icon_arrow_up", "open the item-selection bar",
                                  Pictogram::Arrow().Rotated(kPi * 0.5f, vec2(0.0f))));
    catalogue.push_back(WhiteIcon("icon_arrow_down", "close the item-selection bar",
                                  Pictogram::Arrow().Rotated(-kPi * 0.5f, vec2(0.0f))));
    catalogue.push_back(WhiteIcon("icon_gear", "settings button", Pictogram::Gear()));
    catalogue.push_back(WhiteIcon("icon_home", "Home button of the result views", Pictogram::Home()));
    catalogue.push_back(WhiteIcon("icon_play", "play, resume, watch an advertisement", Pictogram::Play()));
    catalogue.push_back(WhiteIcon("icon_pause", "pause", Pictogram::Pause()));
    catalogue.push_back(WhiteIcon("icon_retry", "retry", Pictogram::Retry()));
    // Plus sign in the heart's unit coordinates. Both strokes are 0.6 long and cross at (0, 0.08),
    // slightly above the glyph's origin: the upright runs from -0.22 to 0.38, whose middle is
    // 0.08.
    const Shape plus =
        Shape::Strokes({{{-0.3f, 0.08f}, {0.3f, 0.08f}}, {{0.0f, -0.22f}, {0.0f, 0.38f}}}, 0.1f);
    // The plus is a hole rather than a second colour, because a tint would recolour both alike.
    // What lies behind the icon shows through it.
    catalogue.push_back(
        WhiteIcon("icon_revive", "Revive button of the lose view", Pictogram::Heart() - plus));
    catalogue.push_back(WhiteIcon("icon_heart", "heart glyph for tinted labels", Pictogram::Heart()));
    catalogue.push_back(WhiteIcon("icon_star", "star glyph for tinted labels", Pictogram::Star()));
    catalogue.push_back(
        WhiteIcon("icon_lock", "lock glyph for tinted labels and locked buttons", Pictogram::Lock()));
    // Speaker and waves are joined first and then shifted, so they keep their spacing. AddToggles
    // builds the same shape with the same shift; change both to keep the label icon and the toggle
    // alike.
    catalogue.push_back(
        WhiteIcon("icon_speaker", "sound (slider and labels)",
                  (Pictogram::Speaker() | Pictogram::SoundWaves()).Translated(vec2(0.06f, 0.0f))));
    catalogue.push_back(WhiteIcon("icon_music", "music (slider and labels)", Pictogram::NotePair()));
    catalogue.push_back(WhiteIcon("icon_vibration", "vibration (labels)", Pictogram::Vibration()));
    catalogue.push_back(WhiteIcon("icon_crosshair", "look sensitivity slider", Pictogram::Crosshair()));
    catalogue.push_back(
        WhiteIcon("icon_trophy", "achievements button; achievement pictures", Pictogram::Trophy()));
    catalogue.push_back(WhiteIcon("icon_stopwatch", "timers, best time; the fast-defeat achievement",
                                  Pictogram::Stopwatch()));
    catalogue.push_back(WhiteIcon("icon_target", "the every-hit-lands achievement", Pictogram::Target()));
    catalogue.push_back(
        WhiteIcon("icon_lightning", "the reaction-streak achievement", Pictogram::Lightning()));
    catalogue.push_back(
        WhiteIcon("icon_eraser", "the clean-board mini-game and its achievement", Pictogram::Eraser()));
    // Text is sized in pixels and centred directly, without Place. Three characters have to share
    // the width, so the height is 44 where the single-character icons below use 92.
    catalogue.push_back(SpriteRecipe::Make(
        "icon_sums", "the sums-quiz mini-game and its achievement", 128, 128, {}, [](Canvas& c) {
            c.Fill(StrokeFont::TextCentred("1+2", c.Centre(), 44.0f, 10.0f), Palette::kWhite);
        }));
    catalogue.push_back(
        SpriteRecipe::Make("icon_question", "help and tutorial buttons", 128, 128, {}, [](Canvas& c) {
            c.Fill(StrokeFont::TextCentred("?", c.Centre(), 92.0f, 15.0f), Palette::kWhite);
        }));
    catalogue.push_back(
        SpriteRecipe::Make("icon_exclamation", "warnings and alerts", 128, 128, {}, [](Canvas& c) {
            c.Fill(StrokeFont::TextCentred("!", c.Centre(), 92.0f, 15.0f), Palette::kWhite);
        }));
    catalogue.push_back(WhiteIcon("icon_jump", "HUD jump button", Pictogram::Jump()));
    catalogue.push_back(WhiteIcon("icon_pickup", "HUD pick-up button (normal)", Pictogram::Hand()));
    catalogue.push_back(SpriteRecipe::Make(
        "icon_pickup_ads", "HUD pick-up button when a pick-up costs an advertisement", 128, 128, {},
        [](Canvas& c) {
            // The hand is smaller than in the normal pick-up icon and moved 8 pixels left and
            // down, which makes room for the badge at the upper right.
            c.Fill(Pictogram::Place(Pictogram::Hand(), c.Centre() - vec2(8.0f, 8.0f), 44.0f),
                   Palette::kWhite);
            // Painted after the hand so that it lies on top. With its 3 pixel rim the badge spans
            // x 57 to 127 and y 86 to 122, so it just fits; moving it right or widening it would
            // clip it.
            DrawAdBadge(c, vec2(92.0f, 104.0f), vec2(32.0f, 15.0f));
        }));
    catalogue.push_back(
        WhiteIcon("icon_use", "HUD use button (throw or fire the held item)", Pictogram::Throw()));
    catalogue.push_back(
        WhiteIcon("icon_music_note", "HUD music button (strike the music notes)", Pictogram::Note()));
}

// Appends an on and an off picture for each setting. Both are given the same plain glyph and
// Toggle adds the slash, so the two states cannot differ in their drawing by accident.
void AddToggles(std::vector<SpriteRecipe>& catalogue) {
    const Shape speaker = (Pictogram::Speaker() | Pictogram::SoundWaves()).Translated(vec2(0.06f, 0.0f));
    catalogue.push_back(Toggle("toggle_sound_on", "settings toggle Sound: on", speaker, true));
    catalogue.push_back(Toggle("toggle_sound_off", "settings toggle Sound: off", speaker, false));
    catalogue.push_back(Toggle("toggle_music_on", "settings toggle Music: on", Pictogram::NotePair(), true));
    catalogue.push_back(
        Toggle("toggle_music_off", "settings toggle Music: off", Pictogram::NotePair(), false));
    catalogue.push_back(
        Toggle("toggle_vibration_on", "settings toggle Vibration: on", Pictogram::Vibration(), true));
    catalogue.push_back(
        Toggle("toggle_vibration_off", "settings toggle Vibration: off", Pictogram::Vibration(), false));
}

void AddStatusPictures(std::vector<SpriteRecipe>& catalogue) {
    catalogue.push_back(SpriteRecipe::Make(
        "coin", "coin: counters, prices, the collect flight, rewards", 128, 128, {}, [](Canvas& c) {
            const vec2 m = c.Centre();
            const Rgba rim = Rgba::Hex(0xC98A14);
            // The dark disc is centred on the canvas and the rim disc sits 3 pixels higher. That
            // leaves 7 pixels of dark at the bottom and 1 at the top, which gives the coin its
            // thickness.
            c.Fill(Shape::Circle(m, 60.0f), rim.Darker(0.2f));
            c.Fill(Shape::Circle(m + vec2(0.0f, 3.0f), 56.0f), rim);
            // The inner disc spans y 20 to 114, and the gradient's end points are those same two
            // heights. They are written relative to the canvas centre, so moving the disc means
            // adjusting them too.
            c.Fill(Shape::Circle(m + vec2(0.0f, 3.0f), 47.0f),
                   Gradient{m + vec2(0.0f, 50.0f), Palette::kYellow, m - vec2(0.0f, 44.0f), Palette::kGold});
            c.Fill(Pictogram::Place(Pictogram::Star(), m + vec2(0.0f, 3.0f), 30.0f), rim);
            // Highlight along the upper left: it starts at about 104 degrees and sweeps 54 degrees
            // counter-clockwise, to about 158.
            c.Fill(Shape::Arc(m + vec2(0.0f, 3.0f), 39.0f, kPi * 0.58f, kPi * 0.3f, 4.0f),
                   Palette::kWhite.WithAlpha(0.6f));
        }));
    catalogue.push_back(
        SpriteRecipe::Make("heart", "a heart the player still has (HUD hearts)", 128, 128, {}, [](Canvas& c) {
            const Shape heart = Pictogram::Place(Pictogram::Heart(), c.Centre(), 54.0f);
            FillOutlined(c, heart, Palette::kRed, Palette::kRed.Darker(0.45f), 4.0f);
            // The highlight is turned about its own centre, so it tilts without leaving (42, 88).
            c.Fill(Shape::Ellipse(vec2(42.0f, 88.0f), vec2(10.0f, 6.0f)).Rotated(0.6f, vec2(42.0f, 88.0f)),
                   Palette::kWhite.WithAlpha(0.6f));
        }));
    catalogue.push_back(
        SpriteRecipe::Make("heart_empty", "a heart the player has lost", 128, 128, {}, [](Canvas& c) {
            // Same glyph, centre and size as the full heart, so swapping one picture for the other
            // does not make the heart jump.
            const Shape heart = Pictogram::Place(Pictogram::Heart(), c.Centre(), 54.0f);
            // The faint fill lets the background through, and the outline painted over it keeps
            // the shape readable.
            c.Fill(heart, Palette::kInk.WithAlpha(0.35f));
            c.Fill(heart.Outline(3.0f), Palette::kLightGrey);
        }));
    catalogue.push_back(
        SpriteRecipe::Make("star", "star: ratings, rewards, the stunned effect", 128, 128, {}, [](Canvas& c) {
            // The size of 54 is shared with star_empty, so earned and unearned stars line up when
            // shown side by side.
            const Shape star = Pictogram::Place(Pictogram::Star(), c.Centre(), 54.0f);
            FillOutlined(c, star, Palette::kGold, Rgba::Hex(0xA56E0A), 4.0f);
            c.Fill(Pictogram::Place(Pictogram::Star(), c.Centre() + vec2(0.0f, 3.0f), 34.0f),
                   Palette::kYellow);
        }));
    catalogue.push_back(SpriteRecipe::Make("star_empty", "star not earned", 128, 128, {}, [](Canvas& c) {
        const Shape star = Pictogram::Place(Pictogram::Star(), c.Centre(), 54.0f);
        c.Fill(star, Palette::kInk.WithAlpha(0.35f));
        c.Fill(star.Outline(3.0f), Palette::kLightGrey);
    }));
    catalogue.push_back(SpriteRecipe::Make(
        "lock", "lock overlay of a locked map and locked items", 128, 128, {}, [](Canvas& c) {
            const vec2 m = c.Centre();
            // Half ring around (64, 78) with straight legs at x 40 and 88. The legs run down to y
            // 60, which is 14 pixels below the top of the body at 74, so no gap opens between the
            // two.
            const Shape shackle = Shape::Arc(m + vec2(0.0f, 14.0f), 24.0f, 0.0f, kPi, 7.0f) |
                                  Shape::Segment(m + vec2(-24.0f, 14.0f), m + vec2(-24.0f, -4.0f), 7.0f) |
                                  Shape::Segment(m + vec2(24.0f, 14.0f), m + vec2(24.0f, -4.0f), 7.0f);
            FillOutlined(c, shackle, Palette::kLightGrey, Palette::kInk, 3.5f);
            const Shape body = Shape::Box(m + vec2(0.0f, -22.0f), vec2(38.0f, 32.0f), 8.0f);
            // The body goes over the finished shackle, hiding the leg ends, and its own rim draws
            // a dark line where they meet. Outlining both as one shape would lose that line.
            c.Fill(body.Grown(3.5f), Palette::kInk);
            // The blend covers the body's full height, from y 74 down to y 10.
            c.Fill(body, Gradient{m + vec2(0.0f, 10.0f), Palette::kYellow, m - vec2(0.0f, 54.0f),
                                  Palette::kOrange});
            // Keyhole: the round part spans y 40 to 54 and the slot 24 to 44, so they overlap by 4
            // pixels and read as one opening.
            c.Fill(Shape::Circle(m + vec2(0.0f, -17.0f), 7.0f) |
                       Shape::Box(m + vec2(0.0f, -30.0f), vec2(3.5f, 10.0f), 2.0f),
                   Palette::kInk);
        }));
    catalogue.push_back(
        SpriteRecipe::Make("ad_badge", "advertisement badge on buttons that play a rewarded advertisement",
                           128, 64, {}, [](Canvas& c) { DrawAdBadge(c, c.Centre(), vec2(58.0f, 26.0f)); }));
    catalogue.push_back(MarkSprite("mark_correct", "sums quiz: a right answer (answer mark and result row)",
                                   Pictogram::Tick(), Palette::kGreen));
    catalogue.push_back(MarkSprite("mark_incorrect", "sums quiz: a wrong answer (answer mark and result row)",
                                   Pictogram::Cross(0.17f), Palette::kRed));
    catalogue.push_back(SpriteRecipe::Make(
        "mark_noticed", "mark over the teacher while the player aims at it", 128, 128, {}, [](Canvas& c) {
            const vec2 m = c.Centre();
            const Shape sign =
                Shape::RegularPolygon(m + vec2(0.0f, -6.0f), 58.0f, 3, kPi * 0.5f).Grown(-4.0f).Grown(6.0f);
            // The sign is shrunk by 4 before FillOutlined grows it by 4 again, so the dark rim
            // ends at the sign's edge instead of going beyond it.
            FillOutlined(c, sign.Grown(-4.0f), Palette::kYellow, Palette::kInk, 4.0f);
            c.Fill(StrokeFont::TextCentred("!", m - vec2(0.0f, 14.0f), 50.0f, 11.0f), Palette::kInk);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "status_stunned", "stunned effect circling over the teacher's head: stars on an orbit", 256, 128, {},
        [](Canvas& c) {
            const vec2 m = c.Centre();
            const vec2 radii(96.0f, 28.0f);
            // The orbit is a band about 8 pixels thick, the ellipse with radii 100 and 32 less the
            // one with 92 and 24. It is painted first so the stars sit on top of it.
            c.Fill(Shape::Ellipse(m, radii + vec2(4.0f)) - Shape::Ellipse(m, radii - vec2(4.0f)),
                   Palette::kWhite.WithAlpha(0.45f));
            // Three stars (angle on the orbit, size), the front one largest so the ring reads as tilted.
            for (const vec2 star :
                 {vec2(kPi * 1.5f, 26.0f), vec2(kPi * 0.17f, 20.0f), vec2(kPi * 0.83f, 20.0f)}) {
                // Point on the orbit at the given angle. The canvas centre is (128, 64), so the
                // front star at 270 degrees lands on (128, 36), and the other two land near (211,
                // 78) and (45, 78).
                const vec2 at = m + vec2(radii.x * std::cos(star.x), radii.y * std::sin(star.x));
                const float size = star.y;
                const Shape shape = Pictogram::Place(Pictogram::Star(), at, size);
                FillOutlined(c, shape, Palette::kGold, Rgba::Hex(0xA56E0A), 3.0f);
                c.Fill(Pictogram::Place(Pictogram::Star(), at + vec2(0.0f, 2.0f), size * 0.6f),
                       Palette::kYellow);
            }
        }));
}

// Appends the four moods from calm to worst. Anger is carried by the face colour and by the brows,
// whose drop goes from none through 4 and 12 to 18. Each painter draws the face first, since it
// would cover the features.
void AddMoods(std::vector<SpriteRecipe>& catalogue) {
    catalogue.push_back(SpriteRecipe::Make(
        "mood_happy", "anger bar mood icon and teacher mark: happy", 128, 128, {}, [](Canvas& c) {
            DrawFace(c, Rgba::Hex(0x8BD35B));
            DrawEyes(c, 76.0f, 7.0f);
            // The sweep starts at 207 degrees and ends at 333, passing through the bottom of the
            // circle at y 34, which makes a smile.
            c.Fill(Shape::Arc(vec2(64.0f, 62.0f), 28.0f, kPi * 1.15f, kPi * 0.7f, 4.5f), Palette::kInk);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "mood_annoyed", "anger bar mood icon and teacher mark: annoyed", 128, 128, {}, [](Canvas& c) {
            DrawFace(c, Palette::kYellow);
            DrawEyes(c, 72.0f, 7.0f);
            DrawBrows(c, 90.0f, 4.0f);
            c.Fill(Shape::Segment(vec2(48.0f, 40.0f), vec2(80.0f, 44.0f), 4.5f), Palette::kInk);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "mood_furious", "anger bar mood icon and teacher mark: furious", 128, 128, {}, [](Canvas& c) {
            DrawFace(c, Palette::kOrange);
            DrawEyes(c, 70.0f, 7.0f);
            DrawBrows(c, 88.0f, 12.0f);
            // Here the circle's centre lies below the mouth and the sweep runs from 45 to 135
            // degrees over its top, at y 46, which turns the mouth down.
            c.Fill(Shape::Arc(vec2(64.0f, 22.0f), 24.0f, kPi * 0.25f, kPi * 0.5f, 4.5f), Palette::kInk);
        }));
    catalogue.push_back(SpriteRecipe::Make(
        "mood_crazy", "anger bar mood icon and teacher mark: crazy", 128, 128, {}, [](Canvas& c) {
            DrawFace(c, Palette::kRed);
            // Wide white eyes with small pupils replace DrawEyes, at the same x positions so that
            // the brows still fit over them.
            for (const float x : {46.0f, 82.0f}) {
                c.Fill(Shape::Circle(vec2(x, 70.0f), 11.0f), Palette::kWhite);
                c.Fill(Shape::Circle(vec2(x, 70.0f), 4.5f), Palette::kInk);
            }
            DrawBrows(c, 90.0f, 18.0f);
            const Shape mouth = Shape::Box(vec2(64.0f, 38.0f), vec2(24.0f, 10.0f), 8.0f);
            c.Fill(mouth, Palette::kInk);
            // The zigzag marks the teeth. Intersecting it with the mouth keeps the strokes from
            // spilling onto the face.
            c.Fill(Shape::Strokes({{{44.0f, 38.0f},
                                    {52.0f, 44.0f},
                                    {60.0f, 33.0f},
                                    {68.0f, 44.0f},
                                    {76.0f, 33.0f},
                                    {84.0f, 38.0f}}},
                                  2.5f) &
                       mouth,
                   Palette::kWhite);
        }));
}

void AddMusicPictures(std::vector<SpriteRecipe>& catalogue) {
    catalogue.push_back(NoteSprite("note_quarter", "falling music note (one of the note pictures)",
                                   Pictogram::NoteQuarter(), Palette::kBlue));
    catalogue.push_back(NoteSprite("note_eighth", "falling music note (one of the note pictures)",
                                   Pictogram::Note(), Palette::kPurple));
    catalogue.push_back(NoteSprite("note_beamed", "falling music note (one of the note pictures)",
                                   Pictogram::NotePair(), Palette::kPink));
    catalogue.push_back(SpriteRecipe::Make(
        "hoop", "basketball contest: the basket on the HUD and tutorial", 128, 128, {}, [](Canvas& c) {
            // The board spans x 12 to 116 and y 54 to 122. The net hangs below it, so the picture
            // uses nearly the full height.
            const Shape board = Shape::Box(vec2(64.0f, 88.0f), vec2(52.0f, 34.0f), 6.0f);
            FillOutlined(c, board, Palette::kWhite, Palette::kInk, 4.0f);
            c.Fill(Shape::Box(vec2(64.0f, 80.0f), vec2(18.0f, 14.0f), 2.0f).Outline(2.5f), Palette::kRed);
            std::vector<std::vector<vec2>> net;
            for (int i = 0; i <= 4; ++i) {
                const float t = static_cast<float>(i) / 4.0f;
                // Five strands, evenly spaced at the top and closer together at the bottom. The
                // top x goes 36, 50, 64, 78, 92 and the bottom x goes 46, 55, 64, 73, 82.
                net.push_back({{36.0f + 56.0f * t, 62.0f}, {46.0f + 36.0f * t, 20.0f}});
            }
            // The cross strands are shortened to follow the taper. At y 48 the outer strands are
            // at about 39.3 and 88.7, so the line from 40 to 88 stops just inside them.
            net.push_back({{40.0f, 48.0f}, {88.0f, 48.0f}});
            net.push_back({{44.0f, 32.0f}, {84.0f, 32.0f}});
            c.Fill(Shape::Strokes(std::move(net), 2.0f), Palette::kLightGrey);
            // The hoop is painted last so that its front edge passes over the strands.
            c.Fill(Shape::Ellipse(vec2(64.0f, 62.0f), vec2(31.0f, 7.0f)) -
                       Shape::Ellipse(vec2(64.0f, 62.0f), vec2(25.0f, 3.5f)),
                   Palette::kOrange);
        }));
}

} // namespace

// Appends the icon recipes group by group, after whatever the catalogue already holds. Each recipe
// carries a name, a note on its use, a canvas size and a painter that draws on the Canvas it is
// given.
void AddIconSprites(std::vector<SpriteRecipe>& catalogue) {
    AddWhiteIcons(catalogue);
    AddToggles(catalogue);
    AddStatusPictures(catalogue);
    AddMoods(catalogue);
    AddMusicPictures(catalogue);
}

} // namespace Tools
