#pragma once
// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
#include <cstdint>

namespace Tools {

struct Rgba {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;

    // From 0xRRGGBB, opaque.
    static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                alpha};
    }
    // Grey level, for white sprites the UI tints (1 = white).
    static constexpr Rgba Grey(float level, float alpha = 1.0f) { return {level, level, level, alpha}; }
    // The same colour with another alpha.
    constexpr Rgba WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Mixed toward another colour by t in [0, 1].
    constexpr Rgba Mixed(Rgba other, float t) const {
        return {R + (other.R - R) * t, G + (other.G - G) * t, B + (other.B - B) * t, A + (other.A - A) * t};
    }
    // Darker by t in [0, 1] toward black, alpha kept.
    constexpr Rgba Darker(float t) const { return {R * (1.0f - t), G * (1.0f - t), B * (1.0f - t), A}; }
    // Lighter by t in [0, 1] toward white, alpha kept.
    constexpr Rgba Lighter(float t) const {
        return {R + (1.0f - R) * t, G + (1.0f - G) * t, B + (1.0f - B) * t, A};
    }
};

} // namespace Tools
