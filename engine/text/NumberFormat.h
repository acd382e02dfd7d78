#pragma once
// Internal to the formatter: numeric standard and custom formats (rules in Format.h).
#include <string>
#include <string_view>

#include "engine/text/Format.h"

namespace Engine {

// Formats a numeric argument (integer or floating point); throws FormatError.
std::string FormatNumber(const FormatArgument& value, std::string_view format);

} // namespace Engine
