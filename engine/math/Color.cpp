/*
 * Blends colours, builds them from hue, saturation and value, and writes them as hex text. The
 * text path rounds and clamps each channel to a byte, then appends two digits for it. The RGBA
 * form extends the RGB form, so both round alike.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {
namespace {

int ChannelByte(float channel) {
    return Mathf::Clamp(RoundToInt(channel * 255.0f), 0, 255);
}

void AppendHexByte(std::string& out, int value) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    // The value must lie in 0..255, as ChannelByte ensures; anything else would index outside the
    // table.
    out.push_back(Digits[value >> 4]);
    out.push_back(Digits[value & 0xF]);
}

} // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

Color Color::HsvToRgb(float hue, float saturation, float value) {
    if (saturation == 0.0f) {
        return {value, value, value, 1.0f};
    }
    // Subtracting the floor wraps negative hues too: -0.25 becomes 0.75, so h is 4.5.
    const float h = (hue - std::floor(hue)) * 6.0f;
    int sector = static_cast<int>(std::floor(h));
    // Taken before the sector wraps, so h = 6 gives f = 0 and sector 0, which is red.
    const float f = h - static_cast<float>(sector);
    // A hue just below 1 can land on 6 after the multiplication.
    sector %= 6;
    // p is the lowest channel, q falls across a sector and t rises. Hue 0.25 at full saturation
    // and value gives sector 1, f = 0.5 and the colour (0.5, 1, 0).
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
    case 0:
        return {value, t, p, 1.0f};
    case 1:
        return {q, value, p, 1.0f};
    case 2:
        return {p, value, t, 1.0f};
    case 3:
        return {p, q, value, 1.0f};
    case 4:
        return {t, p, value, 1.0f};
    default:
        return {value, p, q, 1.0f};
    }
}

std::string Color::ToHtmlStringRGB(const Color& color) {
    std::string out;
    AppendHexByte(out, ChannelByte(color.R));
    AppendHexByte(out, ChannelByte(color.G));
    AppendHexByte(out, ChannelByte(color.B));
    return out;
}

std::string Color::ToHtmlStringRGBA(const Color& color) {
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, ChannelByte(color.A));
    return out;
}

} // namespace Engine
