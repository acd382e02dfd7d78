#pragma once
// Names of the 32 object layers that culling masks (and later physics masks) select by bit. Layer 0
// is "Default"; the others are unnamed until the game's content or boot names them. Process-wide;
// a new World clears every name but layer 0's. Main thread only.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr std::string_view DefaultName = "Default";

    // The layer named so (exact match), or -1 when no layer has that name or the name is empty.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or an index outside [0, Count).
    static std::string LayerToName(int layer);
    // Names a layer; an index outside [0, Count) throws std::out_of_range. An empty name unnames it.
    static void SetName(int layer, std::string_view name);
    // The mask with the bit of every named layer set; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Every layer unnamed but layer 0, which is DefaultName again (a new World calls this).
    static void Reset();
};

} // namespace Engine
