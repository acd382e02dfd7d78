/*
 * Each byte is escaped on its own, so a multi-byte UTF-8 character becomes one %XX group per byte,
 * and escaping twice turns "%20" into "%2520".
 */
#include "engine/http/UrlEscape.h"

namespace Engine {

std::string UrlEscape(std::string_view text) {
    static constexpr char s_hex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and give a wrong table index.
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.' ||
                                byte == '~';
        if (unreserved) {
            escaped.push_back(c);
        } else {
            escaped.push_back('%');
            escaped.push_back(s_hex[byte >> 4]);
            escaped.push_back(s_hex[byte & 0x0F]);
        }
    }
    return escaped;
}

} // namespace Engine
