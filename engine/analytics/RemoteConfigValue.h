#pragma once
// One value of the remote configuration, held as the text it came as; typed reads convert it in the
// C locale and throw std::invalid_argument when the text is not of that type.
#include <cstdint>
#include <string>

namespace Engine {

enum class RemoteConfigValueSource { Static, Default, Remote };

class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteConfigValueSource source)
        : _text(std::move(text)), _source(source) {}

    // Where the value came from; Static (an empty text) for a key that has none.
    RemoteConfigValueSource Source() const { return _source; }
    // The text as it came.
    const std::string& StringValue() const { return _text; }
    // A decimal integer, an optional sign before it.
    std::int64_t LongValue() const;
    // "true"/"false" in any case, or "1"/"0".
    bool BooleanValue() const;
    // A decimal or exponent number.
    double DoubleValue() const;

private:
    std::string _text;
    RemoteConfigValueSource _source = RemoteConfigValueSource::Static;
};

} // namespace Engine
