/*
 * Converts a stored text to a number or a bool at each read, accepting it only if the whole text
 * fits the type. Failures end in ThrowNotA, which quotes the text as it came.
 */
#include "engine/analytics/RemoteConfigValue.h"

#include <charconv>
#include <stdexcept>

#include "engine/text/InvariantText.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowNotA(const std::string& text, const char* kind) {
    throw std::invalid_argument("the remote value \"" + text + "\" is not " + kind);
}

template <class T>
T ParseNumber(const std::string& text, const char* kind) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so "+5" is read from the 5.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    T value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Refuses an empty text, a number out of range and anything left over: "12x" stops at the x,
    // and " 12" fails at the space.
    if (begin == end || error != std::errc() || stop != end) {
        ThrowNotA(text, kind);
    }
    return value;
}

} // namespace

std::int64_t RemoteConfigValue::LongValue() const {
    return ParseNumber<std::int64_t>(_text, "an integer");
}

bool RemoteConfigValue::BooleanValue() const {
    const std::string lowered = ToLowerInvariant(_text);
    if (lowered == "true" || lowered == "1") {
        return true;
    }
    if (lowered == "false" || lowered == "0") {
        return false;
    }
    ThrowNotA(_text, "a bool");
}

double RemoteConfigValue::DoubleValue() const {
    return ParseNumber<double>(_text, "a number");
}

} // namespace Engine
