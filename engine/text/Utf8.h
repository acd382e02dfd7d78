#pragma once
// UTF-8 and UTF-16 conversions for text from files and the network. Ill-formed input never fails:
// each maximal ill-formed subpart becomes one U+FFFD, as the Unicode standard recommends, so
// counts and re-encodings agree with other conforming decoders.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// The code point used for every ill-formed sequence.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// One decoding step: the code point starting at a position and the bytes it spans.
struct Utf8Step {
    // U+FFFD when the bytes are ill-formed.
    char32_t CodePoint = ReplacementCharacter;
    // Bytes consumed, at least 1 while position < size.
    std::size_t Length = 0;
    // False when the bytes were an ill-formed subpart replaced by U+FFFD.
    bool Valid = false;
};

// Decodes the sequence at position; position must be below text.size().
Utf8Step DecodeUtf8At(std::string_view text, std::size_t position);
// Every code point of the text, with U+FFFD for each maximal ill-formed subpart.
std::u32string DecodeUtf8(std::string_view text);
// Appends the UTF-8 form; surrogates and values above U+10FFFF are written as U+FFFD.
void AppendUtf8(std::string& output, char32_t codePoint);
// The UTF-8 form of one code point (U+FFFD for surrogates and values above U+10FFFF).
std::string EncodeUtf8(char32_t codePoint);
// The UTF-8 form of the code points (U+FFFD for surrogates and values above U+10FFFF).
std::string EncodeUtf8(std::u32string_view codePoints);
// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// Well-formed UTF-8 of the text: valid sequences kept, each ill-formed subpart replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);
// UTF-16 code units of the decoded text (U+FFFD counts one, code points above U+FFFF two).
std::size_t Utf16Length(std::string_view utf8);
// UTF-8 of little-endian UTF-16 bytes; unpaired surrogates and a trailing odd byte become U+FFFD.
std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes);

} // namespace Engine
