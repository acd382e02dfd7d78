/*
 * Turns an integer or floating-point argument into text by working on decimal digits rather than
 * on the binary value. FormatNumber builds a Decimal, then sends it to the general layout, a
 * standard letter format or a custom pattern; hexadecimal output reads the argument's bits
 * instead. The layouts work on copies and round before they print, because rounding can carry into
 * a new leading digit or leave zero, which changes the exponent and drops the minus sign. Custom
 * patterns are scanned twice, by AnalyseCustom for counts and by ApplyCustom for output, so both
 * scans must recognise the same tokens.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Engine {
namespace {

// A finite value as decimal digits: value = 0.Digits x 10^Exponent. Digits carry no leading or
// trailing zeros; zero has no digits.
struct Decimal {
    // May stay set after rounding has removed all digits, so printing code asks ShowsMinus instead
    // of reading this.
    bool Negative = false;
    std::string Digits;
    // Place of the decimal point relative to the first digit: 123.45 is "12345" with 3, 0.05 is
    // "5" with -1, and 1200 is "12" with 4.
    int Exponent = 0;

    bool IsZero() const { return Digits.empty(); }
    bool ShowsMinus() const { return Negative && !IsZero(); }
    int IntegerDigitCount() const { return IsZero() ? 0 : std::max(Exponent, 0); }
    int FractionDigitCount() const { return std::max(0, static_cast<int>(Digits.size()) - Exponent); }
    // The digit at the place 10^power ('0' outside the stored digits).
    char DigitAt(int power) const {
        // With 123.45 (Exponent 3), power 0 gives index 2, the '3', and power -1 gives index 3,
        // the '4'. The signed type lets places above the first digit come out negative and read as
        // '0'.
        const long index = static_cast<long>(Exponent) - 1 - power;
        return index >= 0 && index < static_cast<long>(Digits.size()) ? Digits[index] : '0';
    }
};

void Normalise(Decimal& number) {
    const std::size_t first = number.Digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.Digits.clear();
        // Zero keeps a single form; a leftover negative exponent would make FractionDigitCount
        // report decimals for it.
        number.Exponent = 0;
        return;
    }
    number.Digits.erase(0, first);
    // Each leading zero removed moves the point by one place, while trailing zeros carry no value:
    // "00120" with Exponent 5 becomes "12" with Exponent 3, still 120.
    number.Exponent -= static_cast<int>(first);
    number.Digits.erase(number.Digits.find_last_not_of('0') + 1);
}

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
    Decimal number;
    number.Negative = negative;
    number.Digits = std::to_string(magnitude);
    number.Exponent = static_cast<int>(number.Digits.size());
    Normalise(number);
    return number;
}

// The shortest digits that read back to the same value.
template <typename T>
Decimal FromFloating(T value) {
    char buffer[64];
    // The value must be finite, since the parsing below relies on finding an 'e'. Converting in
    // the argument's own type matters: 0.1f gives the digit 1, whereas widening it to double first
    // would expose extra digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal number;
    std::size_t position = 0;
    if (text[position] == '-') {
        number.Negative = true;
        ++position;
    }
    const std::size_t exponentMark = text.find('e');
    for (; position < exponentMark; ++position) {
        if (text[position] != '.') {
            number.Digits.push_back(text[position]);
        }
    }
    // to_chars writes "e+dd" or "e-dd" and no terminator, so parse the exact range.
    std::size_t exponentStart = exponentMark + 1;
    const bool negativeExponent = text[exponentStart] == '-';
    // from_chars rejects a leading '+', so the sign is stepped over here and applied afterwards.
    if (text[exponentStart] == '+' || negativeExponent) {
        ++exponentStart;
    }
    int exponent = 0;
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);
    // Scientific text has one digit before the point and Decimal has none, hence the extra one:
    // 1.25e+02 becomes "125" with Exponent 3.
    number.Exponent = (negativeExponent ? -exponent : exponent) + 1;
    Normalise(number);
    return number;
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
void RoundToLength(Decimal& number, long keep) {
    if (number.IsZero() || keep >= static_cast<long>(number.Digits.size())) {
        return;
    }
    // The cut lies at least one place above the first digit, so the next digit is an implied zero
    // and the result is zero. A keep of 0 still goes on, since the first digit may round up: 0.006
    // to two decimals becomes 0.01.
    if (keep < 0) {
        number.Digits.clear();
        Normalise(number);
        return;
    }
    // The decision uses the stored decimal digits, not the binary value, so the double 2.675
    // rounds to 2.68 at two decimals although its binary value lies slightly below the tie.
    const bool up = number.Digits[static_cast<std::size_t>(keep)] >= '5';
    number.Digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        long index = keep - 1;
        while (index >= 0 && number.Digits[static_cast<std::size_t>(index)] == '9') {
            number.Digits[static_cast<std::size_t>(index)] = '0';
            --index;
        }
        // The carry ran past the first digit, so the number grows by one place: 9.996 to two
        // decimals turns "999" into "000", then "1000" with Exponent 2, which Normalise trims to
        // "1".
        if (index < 0) {
            number.Digits.insert(number.Digits.begin(), '1');
            ++number.Exponent;
        } else {
            ++number.Digits[static_cast<std::size_t>(index)];
        }
    }
    Normalise(number);
}

void RoundToDecimals(Decimal& number, int decimals) {
    // Exponent counts the digits before the point, so adding the decimals gives the digits to
    // keep: 123.456 at two decimals keeps 3 + 2 digits. For values below 0.1 the sum can be zero
    // or negative, which RoundToLength handles.
    RoundToLength(number, static_cast<long>(number.Exponent) + decimals);
}

void ScaleByPowerOfTen(Decimal& number, int power) {
    // Zero must keep Exponent 0, as Normalise leaves it.
    if (!number.IsZero()) {
        number.Exponent += power;
    }
}

void AppendIntegerPart(std::string& out, const Decimal& number, int minDigits, bool group) {
    // Padding needs no separate step, because DigitAt returns '0' above the stored digits: 42 with
    // minDigits 5 prints 00042.
    const int count = std::max(number.IntegerDigitCount(), minDigits);
    for (int power = count - 1; power >= 0; --power) {
        out.push_back(number.DigitAt(power));
        // A comma follows each place whose power is a multiple of three, except the units: 1234567
        // gets one after powers 6 and 3.
        if (group && power > 0 && power % 3 == 0) {
            out.push_back(',');
        }
    }
}

void AppendFraction(std::string& out, const Decimal& number, int decimals) {
    // Digits past the requested count are cut without rounding, so callers round first or pass the
    // exact FractionDigitCount. With no decimals the point is left out too.
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) {
            out.push_back(number.DigitAt(-i));
        }
    }
}

void AppendExponent(std::string& out, char mark, int exponent, int minDigits, bool plusSign) {
    out.push_back(mark);
    if (exponent < 0) {
        out.push_back('-');
    } else if (plusSign) {
        out.push_back('+');
    }
    const std::string digits = std::to_string(std::abs(exponent));
    // minDigits pads but does not truncate: exponent 7 with minDigits 3 gives 007, and a longer
    // exponent prints in full.
    out.append(static_cast<std::size_t>(std::max(0, minDigits - static_cast<int>(digits.size()))), '0');
    out.append(digits);
}

std::string FixedPoint(Decimal number, int decimals, bool group) {
    // Rounding comes before the sign test, so -0.004 at two decimals prints 0.00 without a minus.
    RoundToDecimals(number, decimals);
    std::string out = number.ShowsMinus() ? "-" : "";
    AppendIntegerPart(out, number, 1, group);
    AppendFraction(out, number, decimals);
    return out;
}

std::string Exponential(Decimal number, int decimals, char mark) {
    // One digit stands before the point, so decimals + 1 significant digits are kept. The exponent
    // must be read after this: 9996 at two decimals rounds up to 1.00E+004.
    RoundToLength(number, static_cast<long>(decimals) + 1);
    std::string out = number.ShowsMinus() ? "-" : "";
    const int exponent = number.IsZero() ? 0 : number.Exponent - 1;
    out.push_back(number.IsZero() ? '0' : number.Digits[0]);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) {
            // Normalise strips trailing zeros, so missing places are filled again to reach the
            // requested width.
            out.push_back(static_cast<std::size_t>(i) < number.Digits.size() ? number.Digits[i] : '0');
        }
    }
    AppendExponent(out, mark, exponent, 3, true);
    return out;
}

// Plain digits, or d.dddE+dd once the integer part needs more than maxIntegerDigits digits or the
// magnitude is below 0.0001.
std::string General(const Decimal& number, int maxIntegerDigits, char mark) {
    std::string out = number.ShowsMinus() ? "-" : "";
    if (number.IsZero()) {
        return "0";
    }
    // 0.0001 has Exponent -3 and stays plain, while 0.00001 has -4 and prints as 1E-05. A limit of
    // INT_MAX keeps large integers out of E notation.
    const bool scientific = number.Exponent > maxIntegerDigits || number.Exponent < -3;
    if (scientific) {
        out.push_back(number.Digits[0]);
        if (number.Digits.size() > 1) {
            out.push_back('.');
            out.append(number.Digits, 1);
        }
        AppendExponent(out, mark, number.Exponent - 1, 2, true);
        return out;
    }
    AppendIntegerPart(out, number, 1, false);
    AppendFraction(out, number, number.FractionDigitCount());
    return out;
}

// The custom format's parts that decide the rounding and the layout.
struct CustomLayout {
    // In a scientific pattern this is also how many digits the mantissa has before the point.
    int IntegerPlaceholders = 0;
    // Index among the integer placeholders of the first '0'; placeholders from there on always print.
    int FirstForcedInteger = INT_MAX;
    // Number of decimals the scaled value is rounded to.
    int FractionPlaceholders = 0;
    // Fraction digits always printed (up to the last '0' after the point).
    int ForcedFraction = 0;
    // Each '%' outside a literal multiplies the value by 100.
    int Percent = 0;
    // Commas after the last integer placeholder; each divides the value by 1000.
    int ScalingCommas = 0;
    // Set by a comma that has integer placeholders on both sides.
    bool Grouping = false;
    bool Scientific = false;
};

// Length of an exponent specifier (E0, E+00, e-0) starting at index, or 0.
std::size_t ExponentSpecifierLength(std::string_view section, std::size_t index) {
    if (section[index] != 'E' && section[index] != 'e') {
        return 0;
    }
    std::size_t end = index + 1;
    if (end < section.size() && (section[end] == '+' || section[end] == '-')) {
        ++end;
    }
    const std::size_t zeros = end;
    while (end < section.size() && section[end] == '0') {
        ++end;
    }
    // At least one zero is required, so an 'e' inside ordinary words is treated as text; "E+00"
    // gives 4.
    return end > zeros ? end - index : 0;
}

// Length of a quoted literal or an escape starting at index (quotes and backslash included), or 0.
std::size_t LiteralLength(std::string_view section, std::size_t index) {
    const char c = section[index];
    if (c == '\\') {
        // A backslash at the very end has length 1, and AppendLiteral then writes nothing for it.
        return std::min<std::size_t>(2, section.size() - index);
    }
    if (c == '\'' || c == '"') {
        // The literal ends at the next quote of the same kind; a backslash or the other quote
        // inside is plain text. An empty pair still has length 2, so it is not mistaken for "no
        // literal".
        const std::size_t close = section.find(c, index + 1);
        if (close == std::string_view::npos) {
            throw FormatError("Format: unterminated quoted text in a custom format");
        }
        return close - index + 1;
    }
    return 0;
}

void AppendLiteral(std::string& out, std::string_view literal) {
    if (literal[0] == '\\') {
        out.append(literal.substr(1));
    } else {
        out.append(literal.substr(1, literal.size() - 2));
    }
}

CustomLayout AnalyseCustom(std::string_view section) {
    // These counts are needed before anything prints, since they settle scaling and rounding.
    // "#,##0.0#" gives 4 integer placeholders with the first forced at index 3, 2 fraction
    // placeholders with 1 forced, and grouping.
    CustomLayout layout;
    bool afterPoint = false;
    bool exponentSeen = false;
    int pendingCommas = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (const std::size_t literal = LiteralLength(section, i)) {
            // One less than the token length, because the loop's own increment adds the last step.
            i += literal - 1;
            continue;
        }
        if (!exponentSeen) {
            if (const std::size_t exponent = ExponentSpecifierLength(section, i)) {
                exponentSeen = true;
                layout.Scientific = true;
                // The exponent ends the integer part just as a point does, so commas still waiting
                // become scaling commas.
                if (!afterPoint) {
                    layout.ScalingCommas = pendingCommas;
                    pendingCommas = 0;
                }
                i += exponent - 1;
                continue;
            }
        }
        const char c = section[i];
        if ((c == '0' || c == '#') && !exponentSeen) {
            if (afterPoint) {
                ++layout.FractionPlaceholders;
                if (c == '0') {
                    layout.ForcedFraction = layout.FractionPlaceholders;
                }
            } else {
                // A comma's meaning depends on what follows it. Another integer placeholder proves
                // that the waiting commas, however many, ask for grouping and not for scaling.
                if (pendingCommas > 0) {
                    layout.Grouping = true;
                    pendingCommas = 0;
                }
                if (c == '0' && layout.FirstForcedInteger == INT_MAX) {
                    layout.FirstForcedInteger = layout.IntegerPlaceholders;
                }
                ++layout.IntegerPlaceholders;
            }
        } else if (c == ',' && !afterPoint && layout.IntegerPlaceholders > 0) {
            ++pendingCommas;
        } else if (c == '.' && !afterPoint && !exponentSeen) {
            afterPoint = true;
            layout.ScalingCommas = pendingCommas;
            pendingCommas = 0;
        } else if (c == '%') {
            ++layout.Percent;
        }
    }
    if (!afterPoint && !exponentSeen) {
        // Without a point or an exponent, the end of the section closes the integer part: "0,,"
        // scales by 3 x 2 places, so millions print as units.
        layout.ScalingCommas = pendingCommas;
    }
    return layout;
}

std::string ApplyCustom(std::string_view section, Decimal number, bool withMinus) {
    const CustomLayout layout = AnalyseCustom(section);
    // Scaling must precede rounding: 0.256 under "0%" becomes 25.6 and then prints 26%.
    ScaleByPowerOfTen(number, 2 * layout.Percent - 3 * layout.ScalingCommas);
    int exponent = 0;
    if (layout.Scientific) {
        if (!number.IsZero()) {
            // Moves the point so the mantissa fills the integer placeholders: 12345 under
            // "00.0E+0" becomes 12.345 with exponent 3 and prints 12.3E+3.
            exponent = number.Exponent - layout.IntegerPlaceholders;
            number.Exponent = layout.IntegerPlaceholders;
        }
        RoundToDecimals(number, layout.FractionPlaceholders);
        // Rounding can carry the mantissa into an extra digit, which moves to the exponent: 9.96
        // under "0.0E+0" rounds to 10.0 and is rewritten as 1.0E+1.
        if (!number.IsZero() && number.Exponent > layout.IntegerPlaceholders) {
            exponent += number.Exponent - layout.IntegerPlaceholders;
            number.Exponent = layout.IntegerPlaceholders;
        }
    } else {
        RoundToDecimals(number, layout.FractionPlaceholders);
    }

    std::string out = withMinus && number.ShowsMinus() ? "-" : "";
    // Both counts are taken after rounding, so they describe the digits that will print.
    const int integerDigits = number.IntegerDigitCount();
    const int fractionDigits = number.FractionDigitCount();
    // Digits beyond the integer placeholders print where the first placeholder (or the point) is.
    const auto appendLeadingDigits = [&] {
        // Keeps wide numbers whole when the pattern is short: 1234 under "0" writes 123 here, and
        // the placeholder then writes the 4.
        for (int power = integerDigits - 1; power >= layout.IntegerPlaceholders; --power) {
            out.push_back(number.DigitAt(power));
            if (layout.Grouping && power > 0 && power % 3 == 0) {
                out.push_back(',');
            }
        }
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    bool exponentSeen = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (const std::size_t literal = LiteralLength(section, i)) {
            AppendLiteral(out, section.substr(i, literal));
            i += literal - 1;
            continue;
        }
        if (!exponentSeen) {
            if (const std::size_t specifier = ExponentSpecifierLength(section, i)) {
                exponentSeen = true;
                const bool plus = section[i + 1] == '+';
                // Subtracting the letter and an optional sign leaves the number of zeros, the
                // minimum exponent width: "E+00" gives 2. Reading the next character is valid
                // because a specifier has at least two.
                const int minDigits =
                    static_cast<int>(specifier - (section[i + 1] == '+' || section[i + 1] == '-' ? 2 : 1));
                AppendExponent(out, section[i], exponent, minDigits, plus);
                i += specifier - 1;
                continue;
            }
        }
        const char c = section[i];
        if ((c == '0' || c == '#') && !exponentSeen) {
            if (afterPoint) {
                // A '#' past the last significant digit prints nothing unless a later '0' forces
                // it: 1.5 prints as 1.5 under "0.0##" and as 1.50 under "0.00#".
                if (fractionIndex < fractionDigits || fractionIndex < layout.ForcedFraction) {
                    out.push_back(number.DigitAt(-(fractionIndex + 1)));
                }
                ++fractionIndex;
            } else {
                if (integerIndex == 0) {
                    appendLeadingDigits();
                }
                const int power = layout.IntegerPlaceholders - 1 - integerIndex;
                // Placeholders map to places from the left, the last one being the units. Under
                // "#000", 42 prints 042: the '#' has no digit to show, and the first '0' is
                // forced.
                if (power < integerDigits || integerIndex >= layout.FirstForcedInteger) {
                    out.push_back(number.DigitAt(power));
                    if (layout.Grouping && power > 0 && power % 3 == 0) {
                        out.push_back(',');
                    }
                }
                ++integerIndex;
            }
        } else if (c == ',') {
            // Grouping and scaling commas are layout, not text.
        } else if (c == '.') {
            if (!afterPoint && !exponentSeen) {
                afterPoint = true;
                // With no integer placeholder to trigger them, the integer digits print just
                // before the point: 12.5 under ".00" gives 12.50.
                if (layout.IntegerPlaceholders == 0) {
                    appendLeadingDigits();
                }
                // The point disappears when no fraction digit follows, so 3 under "0.##" prints as
                // 3.
                if (fractionDigits > 0 || layout.ForcedFraction > 0) {
                    out.push_back('.');
                }
            }
        } else {
            // '%' and the bytes of multi-byte UTF-8 characters also pass through here unchanged.
            out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Semicolons inside quotes or after a backslash do not split. The whole format is scanned,
        // so an unterminated quote throws even in a section the value would not use.
        if (const std::size_t literal = LiteralLength(format, i)) {
            i += literal - 1;
        } else if (format[i] == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    // The remainder is added even when empty, so callers can rely on sections[0]. The views point
    // into the format text.
    sections.push_back(format.substr(start));
    return sections;
}

std::string Custom(std::string_view format, const Decimal& number) {
    const std::vector<std::string_view> sections = SplitSections(format);
    // An empty section counts as absent, and the first section serves in its place.
    const bool hasNegative = sections.size() >= 2 && !sections[1].empty();
    const bool hasZero = sections.size() >= 3 && !sections[2].empty();
    std::string_view section = sections[0];
    bool withMinus = true;
    if (number.IsZero() && hasZero) {
        section = sections[2];
    } else if (number.Negative && hasNegative) {
        section = sections[1];
        // The negative section's own text marks the sign: -5 under "0;(0)" prints (5).
        withMinus = false;
    }
    // A value that the chosen section rounds to zero is written as zero (by the zero section when
    // there is one), so it never reads "-0".
    Decimal probe = number;
    const CustomLayout layout = AnalyseCustom(section);
    // This trial run must scale and round as ApplyCustom does, or the zero test below would
    // disagree with the output. Scientific patterns skip the rounding, because ApplyCustom moves
    // their exponent first.
    ScaleByPowerOfTen(probe, 2 * layout.Percent - 3 * layout.ScalingCommas);
    if (!layout.Scientific) {
        RoundToDecimals(probe, layout.FractionPlaceholders);
    }
    if (!number.IsZero() && probe.IsZero()) {
        // A fresh Decimal drops the sign along with the digits: -0.004 under "0.00;(0.00)" prints
        // 0.00 from the first section, not (0.00).
        return ApplyCustom(hasZero ? sections[2] : sections[0], Decimal{}, true);
    }
    return ApplyCustom(section, number, withMinus);
}

struct StandardFormat {
    char Letter = 0;
    bool LowerCase = false;
    // -1 means no precision was written, which is distinct from an explicit 0.
    int Precision = -1;
};

bool ParseStandard(std::string_view format, StandardFormat& standard) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // False sends the text to the custom formatter. A letter followed by nothing but digits counts
    // as standard even if the letter is unknown; FormatNumber then rejects it.
    if (format.empty() || !isLetter(format[0]) || !std::all_of(format.begin() + 1, format.end(), isDigit)) {
        return false;
    }
    if (format.size() > 3) {
        throw FormatError("Format: precision above 99 in \"" + std::string(format) + "\"");
    }
    standard.LowerCase = format[0] >= 'a';
    standard.Letter = static_cast<char>(standard.LowerCase ? format[0] - ('a' - 'A') : format[0]);
    if (format.size() > 1) {
        std::from_chars(format.data() + 1, format.data() + format.size(), standard.Precision);
    }
    return true;
}

[[noreturn]] void Unsupported(std::string_view format, const char* type) {
    throw FormatError("Format: \"" + std::string(format) + "\" is not a format for " + type);
}

std::string Hexadecimal(const FormatArgument& value, int minDigits, bool lowerCase) {
    // Signed values convert modulo 2^64, which gives their two's-complement bits.
    std::uint64_t bits = value.GetKind() == FormatArgument::Kind::Signed
                             ? static_cast<std::uint64_t>(value.Signed())
                             : value.Unsigned();
    // Cuts the sign extension down to the argument's width, so -1 in 8 bits prints FF. Shifting by
    // 64 would be undefined, hence the test.
    if (value.IntegerBits() < 64) {
        bits &= (std::uint64_t{1} << value.IntegerBits()) - 1;
    }
    char buffer[17];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits(buffer, result.ptr);
    if (!lowerCase) {
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' ? static_cast<char>(c - ('a' - 'A')) : c; });
    }
    // The cast keeps the comparison signed; minDigits is -1 when no precision was given and must
    // not turn into a huge unsigned number.
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return digits;
}

} // namespace

std::string FormatNumber(const FormatArgument& value, std::string_view format) {
    using Kind = FormatArgument::Kind;
    const Kind kind = value.GetKind();
    const bool isInteger = kind == Kind::Signed || kind == Kind::Unsigned;
    Decimal number;
    // Digits of the integer part printed before a general format switches to E notation.
    int generalIntegerDigits = INT_MAX;
    if (kind == Kind::Signed) {
        const std::int64_t signedValue = value.Signed();
        // Negating in unsigned arithmetic gives the lowest int64 its magnitude of 2^63, where
        // signed negation would overflow.
        const std::uint64_t magnitude = signedValue < 0
                                            ? std::uint64_t{0} - static_cast<std::uint64_t>(signedValue)
                                            : static_cast<std::uint64_t>(signedValue);
        number = FromMagnitude(magnitude, signedValue < 0);
    } else if (kind == Kind::Unsigned) {
        number = FromMagnitude(value.Unsigned(), false);
    } else {
        const double asDouble = kind == Kind::Single ? static_cast<double>(value.Single()) : value.Double();
        // NaN and infinities leave before FromFloating, which needs finite input, and they ignore
        // the format text altogether.
        if (std::isnan(asDouble)) {
            return "NaN";
        }
        if (std::isinf(asDouble)) {
            return asDouble < 0 ? "-Infinity" : "Infinity";
        }
        number = kind == Kind::Single ? FromFloating(value.Single()) : FromFloating(value.Double());
        // The limit grows with the digits actually needed, so the double 1234567890123456 prints
        // in full with 16 digits, while 1e15 has one digit, exceeds the limit of 15 and prints
        // 1E+15.
        generalIntegerDigits =
            std::max(static_cast<int>(number.Digits.size()), kind == Kind::Single ? 9 : 15);
    }
    const char* typeName = isInteger ? "an integer" : "a floating-point value";

    if (format.empty()) {
        return General(number, generalIntegerDigits, 'E');
    }
    StandardFormat standard;
    if (!ParseStandard(format, standard)) {
        return Custom(format, number);
    }
    const int precision = standard.Precision;
    switch (standard.Letter) {
    case 'D': {
        if (!isInteger) {
            Unsupported(format, typeName);
        }
        std::string out = number.ShowsMinus() ? "-" : "";
        // At least one digit is requested so that zero prints as 0; -42 with D5 gives -00042.
        AppendIntegerPart(out, number, std::max(precision, 1), false);
        return out;
    }
    case 'X':
        if (!isInteger) {
            Unsupported(format, typeName);
        }
        return Hexadecimal(value, precision, standard.LowerCase);
    case 'F':
        return FixedPoint(number, precision < 0 ? 2 : precision, false);
    case 'N':
        return FixedPoint(number, precision < 0 ? 2 : precision, true);
    case 'P':
        // Scaling first makes the precision count decimals of the percentage: 0.1234 with P1
        // prints 12.3 %.
        ScaleByPowerOfTen(number, 2);
        return FixedPoint(number, precision < 0 ? 2 : precision, true) + " %";
    case 'E':
        return Exponential(number, precision < 0 ? 6 : precision, standard.LowerCase ? 'e' : 'E');
    case 'R':
        if (isInteger) {
            Unsupported(format, typeName);
        }
        return General(number, generalIntegerDigits, 'E');
    case 'G': {
        const char mark = standard.LowerCase ? 'e' : 'E';
        if (precision <= 0) {
            return General(number, generalIntegerDigits, mark);
        }
        // The precision sets both the significant digits and the switch to E notation: 1234.5 with
        // G3 keeps "123" but needs 4 integer digits, so it prints 1.23E+03.
        RoundToLength(number, precision);
        return General(number, precision, mark);
    }
    default:
        Unsupported(format, typeName);
    }
}

} // namespace Engine
