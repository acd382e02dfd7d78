#pragma once
// Composite formatting: "{index[,alignment][:format]}" items in a template, "{{" and "}}" for
// literal braces, invariant culture ('.' decimal point, ',' group separator, groups of three).
//
// Standard numeric formats, a letter (either case) with an optional precision n of 0-99:
//   D[n]  integers only: at least n digits.
//   X[n]  integers only: hexadecimal, at least n digits (x: lower case); negative values in two's
//         complement of their own type's width.
//   F[n]  fixed point with n decimals (default 2).    N[n]  as F, with group separators.
//   E[n]  d.ddddE+ddd with n decimals (default 6).    P[n]  value x 100 as N, then " %".
//   G[n]  n significant digits, in E+dd notation when the integer part needs more than n digits
//         or below 0.0001; without n, the default form below.   R  floating point only: the default.
// Custom formats: 0 (digit or zero), # (digit if significant), '.', ',' (grouping between digit
// placeholders, or divide by 1000 per comma just left of the point), % (x 100), E0/E+0/E-0
// (exponent), 'quoted' or "quoted" literals, \ escape, and up to three ';' sections (positive,
// negative, zero). Any other character is copied.
//
// Rounding: formats round half away from zero on the decimal digits of the value's shortest
// round-trip form (so 0.35f with F1 gives "0.4", as it reads). A value that rounds to zero prints
// without a minus sign. Without a format, integers print in decimal, floating-point values in the
// shortest form that reads back to the same value (1.5f -> "1.5", 0.1f -> "0.1"); they switch to
// E notation once the integer part needs more than 9 (float) or 15 (double) digits, or below 0.0001.
// NaN and infinities print as "NaN", "Infinity" and "-Infinity" whatever the format.
// Booleans print "True"/"False", and text prints as is; both ignore the format.
// Alignment pads with spaces to at least |alignment| code points: right-aligned when positive,
// left-aligned when negative.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// A malformed template, a missing argument, or a format the argument's type does not support.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One argument of a format call, viewed without copying; valid while the formatted value lives.
class FormatArgument {
public:
    // Which accessor holds the value.
    enum class Kind : std::uint8_t { Signed, Unsigned, Single, Double, Boolean, Character, Text };

    // Any integer type except bool and char (signed char and unsigned char are numbers).
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
        FormatArgument(T value)
        : _bits(static_cast<std::uint8_t>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            _kind = Kind::Signed;
            _signed = value;
        } else {
            _kind = Kind::Unsigned;
            _unsigned = value;
        }
    }
    // Floating-point values keep their own precision: a float prints its shortest float digits.
    FormatArgument(float value) : _kind(Kind::Single), _single(value) {}
    FormatArgument(double value) : _kind(Kind::Double), _double(value) {}
    // Prints "True" or "False".
    FormatArgument(bool value) : _kind(Kind::Boolean), _boolean(value) {}
    // Prints the character itself.
    FormatArgument(char value) : _kind(Kind::Character), _character(value) {}
    // Text prints as is; the view must outlive the format call.
    FormatArgument(std::string_view value) : _kind(Kind::Text), _text(value) {}
    FormatArgument(const std::string& value) : _kind(Kind::Text), _text(value) {}
    // A null pointer formats as empty text.
    FormatArgument(const char* value) : _kind(Kind::Text), _text(value ? value : "") {}

    Kind GetKind() const { return _kind; }
    // Width in bits of the original integer type (for two's-complement hexadecimal).
    int IntegerBits() const { return _bits; }
    // The value; each accessor is meaningful only for its own Kind.
    std::int64_t Signed() const { return _signed; }
    std::uint64_t Unsigned() const { return _unsigned; }
    float Single() const { return _single; }
    double Double() const { return _double; }
    bool Boolean() const { return _boolean; }
    char Character() const { return _character; }
    std::string_view Text() const { return _text; }

private:
    Kind _kind;
    std::uint8_t _bits = 0;
    union {
        std::int64_t _signed = 0;
        std::uint64_t _unsigned;
        float _single;
        double _double;
        bool _boolean;
        char _character;
    };
    std::string_view _text;
};

// Formats one value with a format string ("F1", "0.00", empty for the default); throws FormatError.
std::string FormatValue(const FormatArgument& value, std::string_view format = {});
// Expands the template's items from the arguments; throws FormatError.
std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments);

// Expands the template's items from the arguments; throws FormatError.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatArguments(format, arguments);
}

} // namespace Engine
