/*
 * Turns text into a shape made of strokes. Each character is looked up in a fixed table of
 * polylines on a grid with y pointing up from the baseline, and a pen position moves right by a
 * per-character advance. Measuring and drawing share the same lookup and advance, so the computed
 * width matches where the strokes land. Grid units become pixels only at the end, by multiplying
 * by cap height / 6. Centring and fitting build on the same measurement.
 */
#include "tools/generate_sprites/StrokeFont.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tools {

namespace {

using Polyline = std::vector<glm::vec2>;
using Glyph = std::vector<Polyline>;

constexpr float kGridHeight = 6.0f;
constexpr float kGlyphWidth = 4.0f;
// Added after each character, the space included, so two letters start 4 + 1.8 = 5.8 units apart.
// GridWidth takes it off again after the last character.
constexpr float kGap = 1.8f;
constexpr float kSpaceWidth = 3.0f;

// The first point is repeated at the end to close the outline; without it the bottom edge would
// start and stop at a visible corner.
const Polyline kRing = {{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}};
const Polyline kUpperBowl = {{0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}};

// Strokes of a character on the grid, or null when it has none.
const Glyph* FindGlyph(char c) {
    // Built on the first call, copying kRing and kUpperBowl, and never changed afterwards, so
    // pointers to its glyphs stay valid. The lookup is an exact match, so lower-case letters are
    // not found. The space has an entry with no strokes, which keeps it distinct from an unknown
    // character.
    static const std::vector<std::pair<char, Glyph>> s_glyphs = {
        {'A', {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}, {{0, 3}, {4, 3}}}},
        {'B',
         {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}},
          {{3, 3}, {4, 2}, {4, 1}, {3, 0}, {0, 0}}}},
        {'C', {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}}}},
        {'D', {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 1}, {3, 0}, {0, 0}}}},
        {'E', {{{4, 6}, {0, 6}, {0, 0}, {4, 0}}, {{0, 3}, {3, 3}}}},
        {'F', {{{4, 6}, {0, 6}, {0, 0}}, {{0, 3}, {3, 3}}}},
        {'G', {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {2, 3}}}},
        {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
        {'I', {{{1, 6}, {3, 6}}, {{2, 6}, {2, 0}}, {{1, 0}, {3, 0}}}},
        {'J', {{{4, 6}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}},
        {'K', {{{0, 0}, {0, 6}}, {{4, 6}, {1, 3}, {4, 0}}, {{0, 3}, {1, 3}}}},
        {'L', {{{0, 6}, {0, 0}, {4, 0}}}},
        {'M', {{{0, 0}, {0, 6}, {2, 3}, {4, 6}, {4, 0}}}},
        {'N', {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}}},
        {'O', {kRing}},
        {'P', {{{0, 0}, {0, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {0, 3}}}},
        {'Q', {kRing, {{2.5f, 1.5f}, {4.2f, -0.2f}}}},
        {'R', {kUpperBowl, {{0, 3}, {0, 0}}, {{2, 3}, {4, 0}}}},
        {'S',
         {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}, {3, 3}, {4, 2}, {4, 1}, {3, 0}, {1, 0}, {0, 1}}}},
        {'T', {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}}},
        {'U', {{{0, 6}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 6}}}},
        {'V', {{{0, 6}, {2, 0}, {4, 6}}}},
        {'W', {{{0, 6}, {1, 0}, {2, 4}, {3, 0}, {4, 6}}}},
        {'X', {{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}}},
        {'Y', {{{0, 6}, {2, 3}, {4, 6}}, {{2, 3}, {2, 0}}}},
        {'Z', {{{0, 6}, {4, 6}, {0, 0}, {4, 0}}}},
        {'0', {kRing, {{1, 1.5f}, {3, 4.5f}}}},
        {'1', {{{1, 5}, {2, 6}, {2, 0}}, {{1, 0}, {3, 0}}}},
        {'2', {{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {0, 0}, {4, 0}}}},
        {'3',
         {{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {4, 2}, {4, 1}, {3, 0}, {1, 0}, {0, 1}},
          {{1.5f, 3}, {3, 3}}}},
        {'4', {{{3, 0}, {3, 6}, {0, 2}, {4, 2}}}},
        {'5', {{{4, 6}, {0, 6}, {0, 3}, {3, 3}, {4, 2}, {4, 1}, {3, 0}, {0, 0}}}},
        {'6', {{{4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}}},
        {'7', {{{0, 6}, {4, 6}, {1.5f, 0}}}},
        {'8',
         {{{1, 3},
           {0, 4},
           {0, 5},
           {1, 6},
           {3, 6},
           {4, 5},
           {4, 4},
           {3, 3},
           {1, 3},
           {0, 2},
           {0, 1},
           {1, 0},
           {3, 0},
           {4, 1},
           {4, 2},
           {3, 3}}}},
        {'9', {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 4}, {1, 3}, {4, 3}}}},
        {'+', {{{0, 3}, {4, 3}}, {{2, 1}, {2, 5}}}},
        {'-', {{{0.5f, 3}, {3.5f, 3}}}},
        {'=', {{{0, 2}, {4, 2}}, {{0, 4}, {4, 4}}}},
        {'*', {{{0.5f, 1}, {3.5f, 5}}, {{0.5f, 5}, {3.5f, 1}}}},
        {'/', {{{0.5f, 0}, {3.5f, 6}}}},
        {'?', {{{0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {2, 2.5f}, {2, 2}}, {{2, 0}}}},
        {'!', {{{2, 6}, {2, 2}}, {{2, 0}}}},
        {'.', {{{2, 0}}}},
        {' ', {}},
    };
    for (const auto& [character, glyph] : s_glyphs) {
        if (character == c) {
            return &glyph;
        }
    }
    return nullptr;
}

// Turns a missing glyph into an exception, so callers can use the reference without a null check.
const Glyph& GlyphOf(char c) {
    const Glyph* glyph = FindGlyph(c);
    if (glyph == nullptr) {
        throw std::invalid_argument(std::string("StrokeFont has no glyph for '") + c + "'");
    }
    return *glyph;
}

float Advance(char c) {
    return c == ' ' ? kSpaceWidth + kGap : kGlyphWidth + kGap;
}

// Width in grid units, counting a full 4-unit cell even for narrow glyphs such as 'I'. "AB" gives
// 5.8 + 5.8 - 1.8 = 9.8, and a lone space gives 3.
float GridWidth(std::string_view text) {
    float width = 0.0f;
    for (const char c : text) {
        // Called only for its exception: Advance accepts any character, so without this an
        // unsupported one would be measured as a letter.
        GlyphOf(c);
        width += Advance(c);
    }
    // Empty text has no trailing gap to remove and would otherwise come out as -1.8.
    return text.empty() ? 0.0f : width - kGap;
}

} // namespace

float StrokeFont::Width(std::string_view text, float capHeight) {
    return GridWidth(text) * capHeight / kGridHeight;
}

Shape StrokeFont::Text(std::string_view text, glm::vec2 baselineLeft, float capHeight, float strokeWidth) {
    const float unit = capHeight / kGridHeight;
    std::vector<std::vector<glm::vec2>> lines;
    // Pen position in grid units, not pixels; it is scaled together with the point below.
    float x = 0.0f;
    for (const char c : text) {
        for (const Polyline& stroke : GlyphOf(c)) {
            std::vector<glm::vec2> placed;
            for (const glm::vec2 point : stroke) {
                // At cap height 12 the unit is 2, so the top right corner (4, 6) of the second
                // letter in "AB" lands at ((4 + 5.8) * 2, 12) = (19.6, 12) from baselineLeft,
                // which agrees with Width.
                placed.push_back(baselineLeft + (point + glm::vec2(x, 0.0f)) * unit);
            }
            lines.push_back(std::move(placed));
        }
        x += Advance(c);
    }
    // The parameter is the full stroke width, while half of it is the reach on each side of the
    // line.
    return Shape::Strokes(std::move(lines), strokeWidth * 0.5f);
}

Shape StrokeFont::TextCentred(std::string_view text, glm::vec2 centre, float capHeight, float strokeWidth) {
    // Steps back by half the text box to reach the left end of the baseline. "AB" at cap height 12
    // centred on (50, 50) starts at (40.2, 44).
    const glm::vec2 origin = centre - glm::vec2(Width(text, capHeight), capHeight) * 0.5f;
    return Text(text, origin, capHeight, strokeWidth);
}

float StrokeFont::CapHeightToFit(std::string_view text, float width, float maxCapHeight, float strokeRatio) {
    const float grid = GridWidth(text);
    // Only empty text gets here, as even a single space has a positive width; any height fits it.
    if (grid <= 0.0f) {
        return maxCapHeight;
    }
    // Width at cap height h is h * (grid / 6 + strokeRatio), strokes reaching out half a stroke each side.
    return std::min(maxCapHeight, width / (grid / kGridHeight + strokeRatio));
}

} // namespace Tools
