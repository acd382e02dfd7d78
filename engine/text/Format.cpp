/*
 * Expands a template in one pass from left to right. FormatArguments copies literal characters and
 * parses each item through a single position that ReadNumber and SkipSpaces move forward;
 * FormatValue then turns the chosen argument into text and AppendAligned pads it. A malformed
 * template or a missing argument throws through Fail, so the caller gets no partial output.
 */
#include "engine/text/Format.h"

#include "engine/text/NumberFormat.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

// Alignment and index are bounded so that a hostile template cannot ask for huge padding.
constexpr int MaxIndex = 1'000'000;
constexpr int MaxAlignment = 1'000'000;

// The reported position is a zero-based byte offset into the template, not a count of code points.
[[noreturn]] void Fail(std::string_view format, std::size_t position, const char* what) {
    throw FormatError("Format: " + std::string(what) + " at " + std::to_string(position) + " in \"" +
                      std::string(format) + "\"");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a decimal number of at most `limit`; position ends after the digits.
int ReadNumber(std::string_view format, std::size_t& position, int limit) {
    // Spaces are not skipped before the index, so "{ 0}" fails here.
    if (position >= format.size() || !IsDigit(format[position])) {
        Fail(format, position, "expected a number");
    }
    int value = 0;
    while (position < format.size() && IsDigit(format[position])) {
        value = value * 10 + (format[position] - '0');
        // The limit itself is refused: with 1'000'000 the largest accepted number is 999'999.
        // Testing after each digit also keeps value at 9'999'999 or less, so the multiplication
        // cannot overflow an int.
        if (value >= limit) {
            Fail(format, position, "number too large");
        }
        ++position;
    }
    return value;
}

void SkipSpaces(std::string_view format, std::size_t& position) {
    while (position < format.size() && format[position] == ' ') {
        ++position;
    }
}

void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    // Without an alignment, length equals width, so there is no padding and the text need not be
    // decoded. Otherwise code points are counted, not bytes: a two-byte "é" with alignment 3 gets
    // two spaces.
    const std::size_t length = alignment == 0 ? width : DecodeUtf8(text).size();
    // Text longer than the width is kept whole; the comparison also stops the unsigned subtraction
    // from wrapping.
    const std::size_t padding = length < width ? width - length : 0;
    if (alignment > 0) {
        out.append(padding, ' ');
    }
    out.append(text);
    if (alignment < 0) {
        out.append(padding, ' ');
    }
}

} // namespace

std::string FormatValue(const FormatArgument& value, std::string_view format) {
    switch (value.GetKind()) {
    case FormatArgument::Kind::Boolean:
        return value.Boolean() ? "True" : "False";
    case FormatArgument::Kind::Character:
        return std::string(1, value.Character());
    case FormatArgument::Kind::Text:
        return std::string(value.Text());
    // The four numeric kinds arrive here, and only they make use of the format.
    default:
        return FormatNumber(value, format);
    }
}

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string out;
    out.reserve(format.size() + 16 * arguments.size());
    std::size_t position = 0;
    while (position < format.size()) {
        const char c = format[position];
        // For a brace, a doubled character is an escape, and pairs are taken from the left:
        // "{{{0}}}" with the argument 7 gives '{', then the item's 7, then '}', so "{7}".
        const bool doubled = position + 1 < format.size() && format[position + 1] == c;
        if (c == '}') {
            if (!doubled) {
                Fail(format, position, "unmatched '}'");
            }
            out.push_back('}');
            position += 2;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++position;
            continue;
        }
        if (doubled) {
            out.push_back('{');
            position += 2;
            continue;
        }
        // Keeps the offset of the opening brace, so that the later checks can report where the
        // item began after position has moved on.
        const std::size_t itemStart = position++;
        const int index = ReadNumber(format, position, MaxIndex);
        SkipSpaces(format, position);
        int alignment = 0;
        if (position < format.size() && format[position] == ',') {
            ++position;
            SkipSpaces(format, position);
            // The sign is taken here because ReadNumber accepts digits only.
            const bool negative = position < format.size() && format[position] == '-';
            if (negative) {
                ++position;
            }
            alignment = ReadNumber(format, position, MaxAlignment);
            alignment = negative ? -alignment : alignment;
            SkipSpaces(format, position);
        }
        std::string_view valueFormat;
        if (position < format.size() && format[position] == ':') {
            const std::size_t start = ++position;
            // The format runs to the first '}', even one inside quotes, and keeps its spaces. If
            // the template ends first, the check below reports the item as unterminated.
            while (position < format.size() && format[position] != '}') {
                if (format[position] == '{') {
                    Fail(format, position, "'{' inside a format item");
                }
                ++position;
            }
            valueFormat = format.substr(start, position - start);
        }
        // Also catches stray characters after the index or alignment, as in "{0x}".
        if (position >= format.size() || format[position] != '}') {
            Fail(format, itemStart, "unterminated format item");
        }
        ++position;
        // Arguments are picked by index, so they may repeat, come in any order or stay unused.
        if (static_cast<std::size_t>(index) >= arguments.size()) {
            Fail(format, itemStart, "argument index out of range");
        }
        AppendAligned(out, FormatValue(arguments[static_cast<std::size_t>(index)], valueFormat), alignment);
    }
    return out;
}

} // namespace Engine
