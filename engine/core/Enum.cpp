/*
 * Searches the member table in order to turn a value into its name or a text into its value,
 * falling back to plain digits both ways, so an undeclared value survives a round trip.
 */
#include "engine/core/Enum.h"

#include <charconv>

namespace Engine {

std::string EnumInfo::ToString(std::int64_t value) const {
    for (const EnumMember& member : _members) {
        if (member.Value == value) {
            return std::string(member.Name);
        }
    }
    return std::to_string(value);
}

std::optional<std::int64_t> EnumInfo::Parse(std::string_view text) const {
    for (const EnumMember& member : _members) {
        if (member.Name == text) {
            return member.Value;
        }
    }
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(begin, end, value);
    // The whole text must be the number: "12x" stops before the end and gives nullopt, while "99"
    // parses even if no member has that value.
    if (error == std::errc() && last == end && !text.empty()) {
        return value;
    }
    return std::nullopt;
}

bool EnumInfo::IsDefined(std::int64_t value) const {
    for (const EnumMember& member : _members) {
        if (member.Value == value) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
