#pragma once
// Lays styled text runs out in lines: words wrap at a width (a word longer than the width keeps its
// own line), "\n" breaks, runs of different sizes share a baseline, and each line is aligned left,
// centred or right inside the widest line. With an ellipsis box, lines below the box are dropped and
// the last line kept (or any line wider than the box) is cut to end in "..." inside it. Measuring is
// a callback, so this is free of any font library and testable without one.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace Engine {

struct TextMetrics {
    // Pixels above the baseline.
    float Ascent = 0.0f;
    // Line height in pixels.
    float Height = 0.0f;
};

struct TextPiece {
    std::string Text;
    // Index of the run it comes from (its style).
    std::size_t Run = 0;
    // Top-left corner in pixels from the layout's top-left, y down.
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
};

struct TextLayout {
    std::vector<TextPiece> Pieces;
    // Width of the widest line and the sum of the line heights.
    float Width = 0.0f;
    float Height = 0.0f;
    int LineCount = 0;
};

struct TextLayoutOptions {
    // Lines wrap at this width in pixels; 0 or less never wraps.
    float WrapWidth = 0.0f;
    // 0 left, 1 centre, 2 right.
    int Column = 0;
    // The box an ellipsis cuts to, in pixels; a size of 0 or less: no ellipsis.
    float EllipsisWidth = 0.0f;
    float EllipsisHeight = 0.0f;
};

class RichTextLayout {
public:
    // Width in pixels of text in a run's style.
    using Measure = std::function<float(const RichTextRun& style, std::string_view text)>;
    // Ascent and line height of a run's style.
    using Metrics = std::function<TextMetrics(const RichTextRun& style)>;

    // Lays out runs by the options.
    static TextLayout Layout(const std::vector<RichTextRun>& runs, const Measure& measure,
                             const Metrics& metrics, const TextLayoutOptions& options);
};

} // namespace Engine
