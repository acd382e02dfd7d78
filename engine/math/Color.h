#pragma once
// A linear RGBA colour with float channels, nominally in [0, 1].
#include <string>

namespace Engine {

struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 0.0f;

    // Transparent black.
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : R(r), G(g), B(b), A(a) {}

    static const Color White;
    static const Color Black;
    // Transparent black (0, 0, 0, 0).
    static const Color Clear;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    // Pure yellow (1, 1, 0, 1).
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;
    // Half grey (0.5, 0.5, 0.5, 1).
    static const Color Gray;

    // Channel-wise interpolation with t clamped to [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t);
    // Opaque colour from hue (wrapped into [0, 1), 0 = red, 1/3 = green, 2/3 = blue), saturation
    // and value.
    static Color HsvToRgb(float hue, float saturation, float value);
    // "RRGGBB": upper-case hex of each channel x 255 rounded half to even and clamped to 0..255
    // (NaN as 0); no leading '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    // "RRGGBBAA" by the same rule as ToHtmlStringRGB.
    static std::string ToHtmlStringRGBA(const Color& color);

    constexpr Color operator+(const Color& o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(const Color& o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float s) const { return {R * s, G * s, B * s, A * s}; }
    constexpr Color operator/(float s) const { return {R / s, G / s, B / s, A / s}; }
    bool operator==(const Color& other) const = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace Engine
