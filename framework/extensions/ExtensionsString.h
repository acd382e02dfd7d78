#pragma once
// Rich-text markup for the text components: colour, size, bold and italic tags around a text.
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace VxFramework {

class ExtensionsString {
public:
    // "<color=#" + color + ">" + text + "</color>"; color is hex digits without '#' (RRGGBB or
    // RRGGBBAA), used as given.
    static std::string SetColor(std::string_view text, std::string_view color);
    // "<color=" + ToHtmlStringRGBA(color) + ">" + text + "</color>".
    static std::string SetColor(std::string_view text, const Engine::Color& color);
    // "#RRGGBBAA": each channel x 255 rounded half to even, clamped to 0..255, upper-case hex.
    static std::string ToHtmlStringRGBA(const Engine::Color& color);
    // "<size=" + size + ">" + text + "</size>".
    static std::string SetSize(std::string_view text, int size);
    // "<b>" + text + "</b>".
    static std::string ToBold(std::string_view text);
    // "<i>" + text + "</i>".
    static std::string ToItalic(std::string_view text);
};

} // namespace VxFramework
