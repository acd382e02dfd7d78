#pragma once
// Base64 of the standard alphabet ("A-Z a-z 0-9 + /") with '=' padding, on one line.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The padded text of the bytes; empty for no bytes.
std::string EncodeBase64(std::span<const std::uint8_t> bytes);
// The bytes of a padded text; none when the text has a character outside the alphabet (line breaks
// included), a length that is not a multiple of 4, or misplaced padding.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

} // namespace Engine
