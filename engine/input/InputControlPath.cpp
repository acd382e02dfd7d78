/*
 * Turns control path text into a device and control name pair that can be compared exactly, and
 * back into text. Parse checks the shape of the text, then both names, and lower-cases them last.
 */
#include "engine/input/InputControlPath.h"

namespace Engine {
namespace {

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsName(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!IsNameChar(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string InputNameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

std::optional<InputControlPath> InputControlPath::Parse(std::string_view text) {
    if (text.size() < 4 || text.front() != '<') {
        return std::nullopt;
    }
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != '/') {
        return std::nullopt;
    }
    // For "<Pointer>/delta" close is 8, so the device is the 7 characters from 1 and the control
    // starts at 10; the result is mouse and delta.
    const std::string_view device = text.substr(1, close - 1);
    const std::string_view control = text.substr(close + 2);
    // Empty names fail here, as does a second slash or bracket.
    if (!IsName(device) || !IsName(control)) {
        return std::nullopt;
    }
    InputControlPath path{InputNameKey(device), InputNameKey(control)};
    if (path.Device == "pointer") {
        path.Device = "mouse";
    }
    return path;
}

std::string InputControlPath::ToString() const {
    return "<" + Device + ">/" + Control;
}

} // namespace Engine
