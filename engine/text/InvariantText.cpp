/*
 * Classifies, lower-cases and strips characters in UTF-8 text with fixed rules, independent of
 * locale. The string functions walk the text with DecodeUtf8At, advance by each step's Length, and
 * test or map a code point only when the step is valid, so ill-formed bytes are kept unchanged.
 * Lower-casing and removal build new strings, while Trim returns a view into the caller's text,
 * which must outlive it.
 */
#include "engine/text/InvariantText.h"

#include "engine/text/Utf8.h"

namespace Engine {

// The zero-width space U+200B lies just past the 0x2000 range and does not count.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Maps one code point to exactly one; those outside the ranges below come back unchanged.
char32_t ToLowerInvariant(char32_t c) {
    if (c < 0x80) {
        return c >= 'A' && c <= 'Z' ? c + 0x20 : c;
    }
    // Latin-1 capitals, except the multiplication sign.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    // Latin Extended-A alternates capital/small, with the pairing shifting by one twice.
    if (c == 0x130) {
        // Must come before the even/odd rule, which would give 0x131, the dotless i.
        return U'i';
    }
    // The small form of this capital lies back in Latin-1, so no pairing rule reaches it.
    if (c == 0x178) {
        return 0xFF;
    }
    // Capitals are even here: 0x100 becomes 0x101.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return c % 2 == 0 ? c + 1 : c;
    }
    // Capitals are odd here: 0x139 becomes 0x13A.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return c % 2 == 1 ? c + 1 : c;
    }
    // Greek capitals (U+03A2 is unassigned) and Cyrillic capitals.
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) {
        return c + 0x20;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    return c;
}

std::string ToLowerInvariant(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, position);
        if (step.Valid) {
            // The byte length can change: U+0130 takes two bytes, its 'i' only one.
            AppendUtf8(result, ToLowerInvariant(step.CodePoint));
        } else {
            result.append(text.substr(position, step.Length));
        }
        position += step.Length;
    }
    return result;
}

std::string RemoveWhiteSpace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, position);
        if (!step.Valid || !IsWhiteSpace(step.CodePoint)) {
            result.append(text.substr(position, step.Length));
        }
        position += step.Length;
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Utf8Step step = DecodeUtf8At(text, begin);
        if (!step.Valid || !IsWhiteSpace(step.CodePoint)) {
            break;
        }
        begin += step.Length;
    }
    // Scan forward, remembering where the last non-space code point ended: decoding backwards
    // would have to resynchronise on ill-formed bytes.
    std::size_t end = begin;
    // For " a b " begin is 1 and end moves to 2, then 4, giving "a b". For text that is all
    // whitespace begin is already at the end, so the result is empty.
    for (std::size_t position = begin; position < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, position);
        position += step.Length;
        if (!step.Valid || !IsWhiteSpace(step.CodePoint)) {
            end = position;
        }
    }
    return text.substr(begin, end - begin);
}

} // namespace Engine
