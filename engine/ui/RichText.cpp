/*
 * Turns marked-up text into styled runs, or removes the markup, on top of one shared scanner. Scan
 * pairs angle brackets, lets ParseTag decide whether the text between them is a tag, and passes
 * text pieces and tags to two callbacks in reading order. Strip keeps the pieces and ignores the
 * tags, while Parse lets the tags change a current style that each following piece is stamped
 * with. Because both use the same scanner, the texts of the runs joined together equal the
 * stripped text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {
namespace {

enum class TagKind {
    OpenColor,
    CloseColor,
    OpenSize,
    CloseSize,
    OpenBold,
    CloseBold,
    OpenItalic,
    CloseItalic
};

// Color has meaning only for OpenColor and Size only for OpenSize; the other kinds carry defaults.
struct Tag {
    TagKind Kind;
    Engine::Color Color;
    float Size = 0.0f;
};

std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which bytes above 127 can be where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Removes one pair of matching quotes. The length check stops a lone quote from counting as both
// ends; an unmatched quote stays in place and makes the value parsers reject the text.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view value) {
    if (value.empty() || value.front() != '#') {
        return std::nullopt;
    }
    const std::string_view digits = value.substr(1);
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    // Alpha starts at 1, so the forms without an alpha digit come out opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const std::size_t width = shortForm ? 1 : 2;
    const std::size_t count = digits.size() / width;
    for (std::size_t i = 0; i < count; ++i) {
        int channel = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const int digit = HexDigit(digits[i * width + j]);
            if (digit < 0) {
                return std::nullopt;
            }
            channel = channel * 16 + digit;
        }
        if (shortForm) {
            // Multiplying by 17 doubles the digit, as #RGB requires: 8 becomes 136, which is 0x88,
            // and F becomes 255.
            channel *= 17;
        }
        channels[i] = static_cast<float>(channel) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

// Accepts a finite number of zero or more that fills the whole value, so "12px" and an empty value
// are refused. The finite check is needed because std::from_chars also reads "inf" and "nan".
std::optional<float> ParseSize(std::string_view value) {
    float size = 0.0f;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || !std::isfinite(size) || size < 0.0f) {
        return std::nullopt;
    }
    return size;
}

// The tag spelt by the text between '<' and '>', if it is one.
std::optional<Tag> ParseTag(std::string_view inner) {
    // Only the name is matched in lower case. Lowering keeps the length, so offsets found in the
    // copy also fit inner, from which the value is cut.
    const std::string lower = Lower(inner);
    if (lower == "b") {
        return Tag{TagKind::OpenBold, {}, 0.0f};
    }
    if (lower == "/b") {
        return Tag{TagKind::CloseBold, {}, 0.0f};
    }
    if (lower == "i") {
        return Tag{TagKind::OpenItalic, {}, 0.0f};
    }
    if (lower == "/i") {
        return Tag{TagKind::CloseItalic, {}, 0.0f};
    }
    if (lower == "/color") {
        return Tag{TagKind::CloseColor, {}, 0.0f};
    }
    if (lower == "/size") {
        return Tag{TagKind::CloseSize, {}, 0.0f};
    }
    if (lower.starts_with("color=")) {
        if (const auto color = ParseHexColor(Unquote(inner.substr(6)))) {
            return Tag{TagKind::OpenColor, *color, 0.0f};
        }
        return std::nullopt;
    }
    // A size that does not parse falls through to the final return and is treated as no tag.
    if (lower.starts_with("size=")) {
        if (const auto size = ParseSize(Unquote(inner.substr(5)))) {
            return Tag{TagKind::OpenSize, {}, *size};
        }
    }
    return std::nullopt;
}

// Walks the text, handing each piece of shown text and each tag to the callbacks in order.
template <class OnText, class OnTag>
void Scan(std::string_view text, OnText&& onText, OnTag&& onTag) {
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            ++at;
            continue;
        }
        const std::size_t close = text.find('>', at + 1);
        if (close == std::string_view::npos) {
            // Without a further '>' no tag can follow; the tail is handed over after the loop.
            break;
        }
        const std::optional<Tag> tag = ParseTag(text.substr(at + 1, close - at - 1));
        if (!tag) {
            // Steps over this '<' alone, not to the '>', because a real tag may start in between.
            // In "a < b <b>x" the first '<' pairs with the only '>' and fails, then the second one
            // yields the bold tag.
            ++at;
            continue;
        }
        // Keeps empty pieces from the callback when two tags touch or the text starts with one.
        if (at > start) {
            onText(text.substr(start, at - start));
        }
        onTag(*tag);
        at = close + 1;
        start = at;
    }
    if (start < text.size()) {
        onText(text.substr(start));
    }
}

} // namespace

std::string RichText::Strip(std::string_view text) {
    std::string result;
    // Removing tags can only shorten the text, so one allocation is enough.
    result.reserve(text.size());
    Scan(
        text, [&](std::string_view piece) { result.append(piece); }, [](const Tag&) {});
    return result;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text, const Color& baseColor, float baseSize) {
    std::vector<RichTextRun> runs;
    // Colours and sizes need stacks because closing a tag brings back the enclosing value; for
    // bold and italic a depth is enough. The kinds are independent, so tags may overlap: in
    // "<b><i>x</b>y</i>" x is bold italic and y is italic.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;
    int italic = 0;
    auto onText = [&](std::string_view piece) {
        RichTextRun style;
        style.Color = colors.empty() ? baseColor : colors.back();
        style.Size = sizes.empty() ? baseSize : sizes.back();
        style.Bold = bold > 0;
        style.Italic = italic > 0;
        if (!runs.empty()) {
            RichTextRun& last = runs.back();
            // Extends the last run when the style did not really change, which is what keeps
            // neighbouring runs different: "a<b></b>c" gives the single run "ac".
            if (last.Color == style.Color && last.Size == style.Size && last.Bold == style.Bold &&
                last.Italic == style.Italic) {
                last.Text.append(piece);
                return;
            }
        }
        style.Text = std::string(piece);
        runs.push_back(std::move(style));
    };
    auto onTag = [&](const Tag& tag) {
        switch (tag.Kind) {
        case TagKind::OpenColor:
            colors.push_back(tag.Color);
            break;
        case TagKind::CloseColor:
            if (!colors.empty()) {
                colors.pop_back();
            }
            break;
        case TagKind::OpenSize:
            sizes.push_back(tag.Size);
            break;
        case TagKind::CloseSize:
            if (!sizes.empty()) {
                sizes.pop_back();
            }
            break;
        case TagKind::OpenBold:
            ++bold;
            break;
        case TagKind::CloseBold:
            // Stops at zero so that a stray closing tag does not cancel a later opening one.
            bold = bold > 0 ? bold - 1 : 0;
            break;
        case TagKind::OpenItalic:
            ++italic;
            break;
        case TagKind::CloseItalic:
            italic = italic > 0 ? italic - 1 : 0;
            break;
        }
    };
    Scan(text, onText, onTag);
    return runs;
}

} // namespace Engine
