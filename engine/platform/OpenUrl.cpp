/*
 * Checks an address and hands it to the desktop's opener as a separate argument. IsOpenableUrl
 * gates every launch, and both failure paths log the address through Quoted and return false. A
 * true result means only that the opener was started, since Launch does not wait for it.
 */
#include "engine/platform/OpenUrl.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/ProcessLauncher.h"

namespace Engine {

namespace {

constexpr std::string_view Opener = "xdg-open";
constexpr std::string_view SchemeEnd = "://";

// Only text is folded, and only its ASCII letters, so lowerCase must already be in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() != lowerCase.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerCase[i]) {
            return false;
        }
    }
    return true;
}

// Quoted, with control characters escaped so a refused address cannot forge log lines.
std::string Quoted(std::string_view url) {
    std::string text = "\"";
    for (const char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the < 0x20 test, so
        // UTF-8 text would be escaped too.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            // Five chars hold the backslash, the x, two hex digits and the terminator: a newline
            // becomes \x0a.
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02x", byte);
            text += escaped.data();
        } else {
            text += c;
        }
    }
    return text + "\"";
}

} // namespace

bool IsOpenableUrl(std::string_view url) {
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) {
            return false;
        }
    }
    const std::size_t schemeEnd = url.find(SchemeEnd);
    if (schemeEnd == std::string_view::npos) {
        return false;
    }
    const std::string_view scheme = url.substr(0, schemeEnd);
    if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) {
        return false;
    }
    const std::string_view rest = url.substr(schemeEnd + SchemeEnd.size());
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("OpenUrl: refused " + Quoted(url) + ": only absolute http and https addresses are opened");
        return false;
    }
    const std::error_code error = ProcessLauncher::Current().Launch({std::string(Opener), std::string(url)});
    if (error) {
        Log::Error("OpenUrl: could not start " + std::string(Opener) + " for " + Quoted(url) + ": " +
                   error.message());
        return false;
    }
    return true;
}

} // namespace Engine
