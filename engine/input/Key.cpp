/*
 * Maps a key to its control name through a table indexed by the key's numeric value.
 */
#include "engine/input/Key.h"

#include <array>

namespace Engine {
namespace {

// The order must match the Key values: index 0 is "a", 26 is "0" and 36 is "space". A name left
// out shifts the later ones and leaves an empty last entry, which still compiles.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::F12) + 1> s_names = {
    "a",         "b",         "c",          "d",        "e",         "f",       "g",        "h",
    "i",         "j",         "k",          "l",        "m",         "n",       "o",        "p",
    "q",         "r",         "s",          "t",        "u",         "v",       "w",        "x",
    "y",         "z",         "0",          "1",        "2",         "3",       "4",        "5",
    "6",         "7",         "8",          "9",        "space",     "enter",   "escape",   "tab",
    "backspace", "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt", "upArrow",
    "downArrow", "leftArrow", "rightArrow", "f1",       "f2",        "f3",      "f4",       "f5",
    "f6",        "f7",        "f8",         "f9",       "f10",       "f11",     "f12",
};

} // namespace

std::string_view KeyControlName(Key key) {
    // A value past F12 throws std::out_of_range.
    return s_names.at(static_cast<std::size_t>(key));
}

} // namespace Engine
