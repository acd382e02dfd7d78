/*
 * Turns event values into text or JSON by visiting whichever alternative the value holds.
 * LogValueText falls back on LogValueJson for lists, and LogKeyValuesJson applies the latter to
 * each element.
 */
#include "publisher_sdk/logging/LogValueText.h"

#include <charconv>
#include <type_traits>
#include <variant>

namespace Quorvia {
namespace {

template <class T>
std::string NumberText(T value) {
    char buffer[64];
    // to_chars ignores the locale and writes no terminating zero, so the end of the text comes
    // from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string LogValueText(const LogValue& value) {
    return std::visit(
        [&value](const auto& item) -> std::string {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return item;
            } else if constexpr (std::is_same_v<T, bool>) {
                // This test must precede the arithmetic one: bool is arithmetic too, and to_chars
                // has no usable overload for it.
                return item ? "True" : "False";
            } else if constexpr (std::is_arithmetic_v<T>) {
                return NumberText(item);
            } else {
                return LogValueJson(value).dump();
            }
        },
        value);
}

nlohmann::json LogValueJson(const LogValue& value) {
    return std::visit([](const auto& item) { return nlohmann::json(item); }, value);
}

nlohmann::json LogKeyValuesJson(const LogKeyValues& keyValues) {
    nlohmann::json array = nlohmann::json::array();
    for (const LogValue& value : keyValues) {
        array.push_back(LogValueJson(value));
    }
    return array;
}

} // namespace Quorvia
