/*
 * Compile-time colour constants for the sprite recipes, written as 0xRRGGBB; kRed, for example,
 * has 0xE5 as its red part.
 */
#pragma once
// The colours of the greybox look: flat, saturated accents over neutral greys.
#include "tools/generate_sprites/Rgba.h"

namespace Tools::Palette {

// The panel sprites use this as their tintable face colour, so any other value would shift each
// tint laid over them.
inline constexpr Rgba kWhite = Rgba::Hex(0xFFFFFF);
inline constexpr Rgba kInk = Rgba::Hex(0x26282E);
inline constexpr Rgba kGrey = Rgba::Hex(0x8E9099);
// The frame for an achievement not yet started uses this for its band and kGrey for its rims, so
// the two must stay distinguishable.
inline constexpr Rgba kLightGrey = Rgba::Hex(0xC9CBD1);
inline constexpr Rgba kPaper = Rgba::Hex(0xF3F1EA);
inline constexpr Rgba kBlue = Rgba::Hex(0x3B82F6);
inline constexpr Rgba kSky = Rgba::Hex(0x7CC4FA);
inline constexpr Rgba kRed = Rgba::Hex(0xE5484D);
inline constexpr Rgba kOrange = Rgba::Hex(0xF28C28);
inline constexpr Rgba kYellow = Rgba::Hex(0xF7C948);
inline constexpr Rgba kGold = Rgba::Hex(0xF5B82E);
inline constexpr Rgba kGreen = Rgba::Hex(0x34C759);
inline constexpr Rgba kTeal = Rgba::Hex(0x2BB3A6);
inline constexpr Rgba kPurple = Rgba::Hex(0x8B5CF6);
inline constexpr Rgba kPink = Rgba::Hex(0xEC6FA8);
inline constexpr Rgba kBrown = Rgba::Hex(0x9A6B43);
inline constexpr Rgba kWood = Rgba::Hex(0xC89A63);
inline constexpr Rgba kChalkboard = Rgba::Hex(0x2F5D4A);

} // namespace Tools::Palette
