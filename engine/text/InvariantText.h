#pragma once
// Culture-independent text operations on UTF-8 strings. Results never depend on the process
// locale. Ill-formed UTF-8 bytes are copied through unchanged (these are not sanitisers; see
// SanitizeUtf8).
#include <string>
#include <string_view>

namespace Engine {

// True for the Unicode White_Space code points: U+0009-U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000-U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool IsWhiteSpace(char32_t codePoint);
// Simple lower-case mapping for ASCII, Latin-1, Latin Extended-A, Greek and basic Cyrillic
// capitals (U+0130 maps to 'i'); every other code point is returned unchanged.
char32_t ToLowerInvariant(char32_t codePoint);
// The text with every code point mapped by ToLowerInvariant(char32_t).
std::string ToLowerInvariant(std::string_view text);
// The text with every white-space code point removed (runs included).
std::string RemoveWhiteSpace(std::string_view text);
// The text without leading and trailing white-space code points.
std::string_view Trim(std::string_view text);

} // namespace Engine
