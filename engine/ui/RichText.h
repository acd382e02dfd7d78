#pragma once
// The markup texts may carry: <color=#RRGGBB> or <color=#RRGGBBAA> (also #RGB and #RGBA, quotes
// allowed) closed by </color>, <size=N> (N in points) closed by </size>, <b>...</b>, <i>...</i>.
// Tag names are case-insensitive. Tags nest; a closing tag ends the innermost open one of its kind,
// and a closing tag with none open is dropped. Anything else between angle brackets, a malformed
// tag included, is ordinary text. Texts keep their markup; measuring and drawing read the parse.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// A stretch of shown text in one style.
struct RichTextRun {
    std::string Text;
    Engine::Color Color;
    float Size = 0.0f;
    bool Bold = false;
    bool Italic = false;
};

class RichText {
public:
    // The text as shown: every recognised tag removed.
    static std::string Strip(std::string_view text);
    // The shown text in runs of one style, starting from the base colour and size; adjacent runs
    // differ in style; an empty text gives no runs.
    static std::vector<RichTextRun> Parse(std::string_view text, const Color& baseColor, float baseSize);
};

} // namespace Engine
