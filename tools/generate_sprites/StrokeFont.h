#pragma once
// A tiny built-in stroke font for titles, letters and sums on sprites: capital letters, digits and a
// few signs (+ - = ? ! . / * and space), drawn as round-capped strokes on a 4 x 6 grid with chamfered
// corners. A character outside that set is a programming error and throws.
#include <string_view>

#include <glm/vec2.hpp>

#include "tools/generate_sprites/Shape.h"

namespace Tools {

class StrokeFont {
public:
    // Width in pixels of text at capHeight (from the first stroke's left to the last's right, strokes
    // excluded).
    static float Width(std::string_view text, float capHeight);
    // The text with its baseline starting at baselineLeft; strokeWidth is the full stroke width in pixels.
    static Shape Text(std::string_view text, glm::vec2 baselineLeft, float capHeight, float strokeWidth);
    // The text centred on a point (across and between baseline and cap height).
    static Shape TextCentred(std::string_view text, glm::vec2 centre, float capHeight, float strokeWidth);
    // The largest cap height, at most maxCapHeight, at which text fits in width with its strokes
    // included; strokeRatio is the stroke width as a fraction of the cap height.
    static float CapHeightToFit(std::string_view text, float width, float maxCapHeight, float strokeRatio);
};

} // namespace Tools
