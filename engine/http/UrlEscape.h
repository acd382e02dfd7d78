#pragma once
// Percent-encoding of text placed in a URL's path segment or query.
#include <string>
#include <string_view>

namespace Engine {

// Keeps the unreserved characters A-Z a-z 0-9 '-' '_' '.' '~' and writes every other byte of the
// UTF-8 text as %XX (upper-case hex), so a space is "%20" and '&', '=', '/', '?', '#', ';' never
// survive as delimiters.
std::string UrlEscape(std::string_view text);

} // namespace Engine
