/*
 * Wraps text in rich-text tags by building a new string. The text goes in unchanged, so tags
 * already in it stay active and calls can be nested, as in ToBold(ToItalic(text)).
 */
#include "framework/extensions/ExtensionsString.h"

#include "engine/text/Format.h"

namespace VxFramework {

// The '#' is written here, so the caller must leave it out: "FF0000" gives "<color=#FF0000>".
std::string ExtensionsString::SetColor(std::string_view text, std::string_view color) {
    std::string result = "<color=#";
    result += color;
    result += '>';
    result += text;
    result += "</color>";
    return result;
}

std::string ExtensionsString::SetColor(std::string_view text, const Engine::Color& color) {
    std::string result = "<color=";
    // No '#' in the literal above, because ToHtmlStringRGBA already puts one in front.
    result += ToHtmlStringRGBA(color);
    result += '>';
    result += text;
    result += "</color>";
    return result;
}

// Opaque red gives "#FF0000FF"; the alpha digits come last.
std::string ExtensionsString::ToHtmlStringRGBA(const Engine::Color& color) {
    std::string result = "#";
    result += Engine::Color::ToHtmlStringRGBA(color);
    return result;
}

std::string ExtensionsString::SetSize(std::string_view text, int size) {
    return Engine::Format("<size={0}>{1}</size>", size, text);
}

std::string ExtensionsString::ToBold(std::string_view text) {
    std::string result = "<b>";
    result += text;
    result += "</b>";
    return result;
}

std::string ExtensionsString::ToItalic(std::string_view text) {
    std::string result = "<i>";
    result += text;
    result += "</i>";
    return result;
}

} // namespace VxFramework
