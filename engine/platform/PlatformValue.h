#pragma once
// A typed argument or result of a platform call. The types mirror the platform's own (int and long
// are distinct, because the platform picks an overload by them), so only these exact C++ types
// convert implicitly; anything else (size_t, double, unsigned) is refused at compile time.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/PlatformHandle.h"

namespace Engine {

enum class PlatformType { Void, Bool, Int, Long, String, IntArray, LongArray, Object };

class PlatformValue {
public:
    // A void value: the result of a method that returns nothing.
    PlatformValue() = default;
    PlatformValue(bool value) : _value(value) {}
    PlatformValue(std::int32_t value) : _value(value) {}
    PlatformValue(std::int64_t value) : _value(value) {}
    PlatformValue(const char* value) : _value(std::string(value)) {}
    PlatformValue(std::string_view value) : _value(std::string(value)) {}
    PlatformValue(std::string value) : _value(std::move(value)) {}
    PlatformValue(std::vector<std::int32_t> value) : _value(std::move(value)) {}
    PlatformValue(std::vector<std::int64_t> value) : _value(std::move(value)) {}
    PlatformValue(PlatformObject value) : _value(value) {}
    template <class T>
    PlatformValue(T) = delete;

    // The value of each type that a platform without the member gives: false, 0, "", empty, none.
    static PlatformValue DefaultOf(PlatformType type);

    PlatformType Type() const { return static_cast<PlatformType>(_value.index()); }

    // Typed reads; each throws PlatformError when the value holds another type.
    bool AsBool() const;
    std::int32_t AsInt() const;
    std::int64_t AsLong() const;
    const std::string& AsString() const;
    const std::vector<std::int32_t>& AsIntArray() const;
    const std::vector<std::int64_t>& AsLongArray() const;
    PlatformObject AsObject() const;

    // Written as the platform's source would: 40, 20L, true, "vibrator", long[]{0, 20}, object#3.
    std::string ToString() const;

    friend bool operator==(const PlatformValue&, const PlatformValue&) = default;

private:
    template <class T>
    const T& Get(PlatformType expected) const;

    // Alternatives in PlatformType order.
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, std::vector<std::int32_t>,
                 std::vector<std::int64_t>, PlatformObject>
        _value;
};

// "void", "int", "long", ... as the platform spells its types.
std::string_view PlatformTypeName(PlatformType type);

} // namespace Engine
