/*
 * Turns styled runs into positioned pieces in three passes. Tokenize splits the runs into words,
 * spaces and breaks; Layout then places the tokens left to right into lines, each starting at x =
 * 0, and cuts those lines if an ellipsis box is set. Only after that are the widest line, the
 * alignment offsets and the vertical positions worked out, because cutting changes both the widths
 * and the number of lines.
 */
#include "engine/frontend/RichTextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

struct Line {
    std::vector<TextPiece> Pieces;
    // Up to the end of the last word: trailing spaces do not count for alignment.
    float Width = 0.0f;
    TextMetrics Metrics;
};

// Part of a single run, so that one style measures it. Break tokens have no text but still name
// their run, which gives an otherwise empty line its height.
struct Token {
    std::string Text;
    std::size_t Run = 0;
    bool Space = false;
    bool Break = false;
};

std::vector<Token> Tokenize(const std::vector<RichTextRun>& runs) {
    std::vector<Token> tokens;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].Text;
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                tokens.push_back({"", r, false, true});
                ++i;
                continue;
            }
            const bool space = text[i] == ' ' || text[i] == '\t';
            std::size_t end = i;
            // Extends the token while the characters are of the same kind: "ab  c" gives "ab", "
            // " and "c".
            while (end < text.size() && text[end] != '\n' &&
                   (text[end] == ' ' || text[end] == '\t') == space) {
                ++end;
            }
            tokens.push_back({text.substr(i, end - i), r, space, false});
            i = end;
        }
    }
    return tokens;
}

// Removes the last UTF-8 code point.
void PopCodePoint(std::string& text) {
    // Continuation bytes have the form 10xxxxxx, so they go first and the lead byte after them; a
    // two-byte character such as C3 A9 disappears whole, never leaving half a character to
    // measure.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

// Cuts the line so that it and a trailing "..." (in the last kept piece's style) fit the width.
void Ellipsize(Line& line, const std::vector<RichTextRun>& runs, const RichTextLayout::Measure& measure,
               float width) {
    // Taken before any piece is dropped, so the dots still have a style if no text survives. Run 0
    // exists because Layout returns early for empty runs.
    const std::size_t style = line.Pieces.empty() ? 0 : line.Pieces.back().Run;
    const float dots = measure(runs[style], "...");
    // With a width of 100 and dots of 12, text may reach 88. If the box is narrower than the dots,
    // the budget is negative, all text goes and the dots stand alone.
    const float budget = width - dots;
    float end = 0.0f;
    std::size_t kept = 0;
    for (; kept < line.Pieces.size(); ++kept) {
        TextPiece& piece = line.Pieces[kept];
        if (piece.X + piece.Width <= budget) {
            end = piece.X + piece.Width;
            continue;
        }
        while (!piece.Text.empty() && piece.X + measure(runs[piece.Run], piece.Text) > budget) {
            PopCodePoint(piece.Text);
        }
        while (!piece.Text.empty() && piece.Text.back() == ' ') {
            piece.Text.pop_back();
        }
        piece.Width = piece.Text.empty() ? 0.0f : measure(runs[piece.Run], piece.Text);
        if (!piece.Text.empty()) {
            end = piece.X + piece.Width;
            ++kept;
        }
        break;
    }
    // A piece trimmed to nothing was not counted in kept, so it is removed here with everything
    // after it, and the dots follow the last piece that still has text.
    line.Pieces.resize(kept);
    const std::size_t dotsRun = line.Pieces.empty() ? style : line.Pieces.back().Run;
    line.Pieces.push_back({"...", dotsRun, end, 0.0f, dots});
    line.Width = end + dots;
}

} // namespace

TextLayout RichTextLayout::Layout(const std::vector<RichTextRun>& runs, const Measure& measure,
                                  const Metrics& metrics, const TextLayoutOptions& options) {
    TextLayout layout;
    if (runs.empty()) {
        return layout;
    }
    const float wrapWidth = options.WrapWidth;
    const int column = options.Column;
    std::vector<Line> lines(1);
    float x = 0.0f;
    auto extendMetrics = [&](Line& line, std::size_t run) {
        const TextMetrics m = metrics(runs[run]);
        line.Metrics.Ascent = std::max(line.Metrics.Ascent, m.Ascent);
        line.Metrics.Height = std::max(line.Metrics.Height, m.Height);
    };
    auto place = [&](const Token& token, float width) {
        Line& line = lines.back();
        extendMetrics(line, token.Run);
        // Neighbouring tokens of one run grow a single piece; its width is the distance from its
        // start to the new end, not a fresh measurement.
        if (!line.Pieces.empty() && line.Pieces.back().Run == token.Run) {
            line.Pieces.back().Text += token.Text;
            line.Pieces.back().Width = x + width - line.Pieces.back().X;
        } else {
            line.Pieces.push_back({token.Text, token.Run, x, 0.0f, width});
        }
        x += width;
        if (!token.Space) {
            line.Width = x;
        }
    };
    for (const Token& token : Tokenize(runs)) {
        if (token.Break) {
            extendMetrics(lines.back(), token.Run);
            lines.emplace_back();
            x = 0.0f;
            continue;
        }
        const float width = measure(runs[token.Run], token.Text);
        if (token.Space) {
            // Spaces that would start a wrapped line are dropped.
            if (!(wrapWidth > 0.0f && x + width > wrapWidth)) {
                place(token, width);
            }
            continue;
        }
        // The x > 0 test keeps an overlong word at the start of its line, where wrapping would
        // only leave an empty line behind. With a wrap width of 100, a word of 30 at x = 80 moves
        // down.
        if (wrapWidth > 0.0f && x > 0.0f && x + width > wrapWidth) {
            lines.emplace_back();
            x = 0.0f;
        }
        place(token, width);
    }
    if (options.EllipsisWidth > 0.0f && options.EllipsisHeight > 0.0f) {
        // Whole lines that fit the box's height stay (at least the first); the last one kept shows
        // the cut, as does any line wider than the box.
        std::size_t keep = 0;
        float height = 0.0f;
        // For three lines of height 20 and a box of 50, two are kept, since a third would reach
        // 60.
        while (keep < lines.size() &&
               (keep == 0 || height + lines[keep].Metrics.Height <= options.EllipsisHeight)) {
            height += lines[keep].Metrics.Height;
            ++keep;
        }
        const bool cut = keep < lines.size();
        lines.resize(keep);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if ((cut && i + 1 == lines.size()) || lines[i].Width > options.EllipsisWidth) {
                Ellipsize(lines[i], runs, measure, options.EllipsisWidth);
            }
        }
    }
    for (const Line& line : lines) {
        layout.Width = std::max(layout.Width, line.Width);
    }
    float top = 0.0f;
    for (Line& line : lines) {
        const float offset = column == 1   ? (layout.Width - line.Width) * 0.5f
                             : column == 2 ? layout.Width - line.Width
                                           : 0.0f;
        for (TextPiece& piece : line.Pieces) {
            piece.X += offset;
            // Lowers smaller text onto the shared baseline: in a line with ascent 20, a piece with
            // ascent 12 starts 8 pixels below the line's top.
            piece.Y = top + line.Metrics.Ascent - metrics(runs[piece.Run]).Ascent;
            layout.Pieces.push_back(std::move(piece));
        }
        top += line.Metrics.Height;
    }
    layout.Height = top;
    layout.LineCount = static_cast<int>(lines.size());
    return layout;
}

} // namespace Engine
