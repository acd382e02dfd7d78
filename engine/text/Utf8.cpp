/*
 * Converts text between UTF-8, code points and little-endian UTF-16, and checks or repairs UTF-8.
 * The functions that read UTF-8 loop over DecodeUtf8At, which alone decides what is well formed,
 * and advance by the Length it returns; that is at least 1 even on errors, so the loops end.
 * Encoding goes through AppendUtf8. Bad input becomes U+FFFD or a false result instead of an
 * exception.
 */
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

bool IsSurrogate(char32_t value) {
    return value >= 0xD800 && value <= 0xDFFF;
}

} // namespace

Utf8Step DecodeUtf8At(std::string_view text, std::size_t position) {
    const auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    // The position must lie inside the text; this first read is not bounds-checked.
    const unsigned char lead = byteAt(position);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t length = 0;
    char32_t value = 0;
    // The second byte's range is narrower after some leads: that excludes overlong forms,
    // surrogates and values above U+10FFFF at the first byte where they become certain.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    // Leads C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        // After E0, a second byte below A0 would encode a value under U+0800; after ED, one above
        // 9F would encode a surrogate.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        // After F0, a second byte below 90 would encode a value under U+10000; after F4, one above
        // 8F would pass U+10FFFF.
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // Stray continuation bytes and impossible leads are consumed one at a time.
        return {ReplacementCharacter, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (position + i >= text.size()) {
            // The bytes accepted so far count as one error, so a text ending in E2 82 yields a
            // single replacement of length 2.
            return {ReplacementCharacter, i, false};
        }
        const unsigned char byte = byteAt(position + i);
        const bool ok = i == 1 ? IsContinuation(byte, secondLow, secondHigh) : IsContinuation(byte);
        if (!ok) {
            // The offending byte is not consumed: it starts the next step.
            return {ReplacementCharacter, i, false};
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 82 to 20AC in hexadecimal.
        value = (value << 6) | (byte & 0x3Fu);
    }
    return {value, length, true};
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    // An upper bound, since each code point consumes at least one byte.
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, position);
        result.push_back(step.CodePoint);
        position += step.Length;
    }
    return result;
}

void AppendUtf8(std::string& output, char32_t codePoint) {
    // Neither surrogates nor values past U+10FFFF have a UTF-8 form, so they are replaced before
    // the length is chosen.
    if (IsSurrogate(codePoint) || codePoint > 0x10FFFF) {
        codePoint = ReplacementCharacter;
    }
    if (codePoint < 0x80) {
        output.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // The lead byte carries the top bits and each following byte six more: U+00E9 becomes C3
        // A9.
        output.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        output.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        output.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        output.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        output.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        output.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        output.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        output.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        output.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string EncodeUtf8(char32_t codePoint) {
    std::string result;
    AppendUtf8(result, codePoint);
    return result;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string result;
    result.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints) {
        AppendUtf8(result, codePoint);
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, position);
        // Tests the flag rather than the code point, because a U+FFFD correctly encoded in the
        // text is valid.
        if (!step.Valid) {
            return false;
        }
        position += step.Length;
    }
    return true;
}

std::string SanitizeUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const Utf8Step step = DecodeUtf8At(text, position);
        if (step.Valid) {
            result.append(text.substr(position, step.Length));
        } else {
            AppendUtf8(result, ReplacementCharacter);
        }
        position += step.Length;
    }
    return result;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t position = 0; position < utf8.size();) {
        const Utf8Step step = DecodeUtf8At(utf8, position);
        // Code points above U+FFFF need a surrogate pair. An ill-formed sequence counts as one
        // unit, the size of its U+FFFD replacement.
        units += step.CodePoint > 0xFFFF ? 2 : 1;
        position += step.Length;
    }
    return units;
}

std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
    std::string result;
    result.reserve(bytes.size());
    const std::size_t unitCount = bytes.size() / 2;
    const auto unitAt = [&](std::size_t index) {
        // The low byte comes first in each pair.
        return static_cast<char16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
    };
    for (std::size_t i = 0; i < unitCount; ++i) {
        const char16_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < unitCount) {
            const char16_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each surrogate supplies ten bits above the 0x10000 base: D83D DE00 gives 10000 +
                // F400 + 200 = 1F600. The extra increment then skips the low half.
                AppendUtf8(result, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
                ++i;
                continue;
            }
        }
        // An unpaired surrogate is written as U+FFFD by AppendUtf8.
        AppendUtf8(result, unit);
    }
    // A leftover odd byte cannot form a unit and is reported as one replacement character.
    if (bytes.size() % 2 != 0) {
        AppendUtf8(result, ReplacementCharacter);
    }
    return result;
}

} // namespace Engine
