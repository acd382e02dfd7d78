/*
 * Maps layer names to bit positions and back through one process-wide table of names. The table
 * starts from DefaultNames, and Reset assigns the same defaults again, so first use and a later
 * reset give the same state.
 */
#include "engine/camera/Layers.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "engine/core/ProcessStatics.h"

namespace Engine {
namespace {

std::array<std::string, Layers::Count> DefaultNames() {
    std::array<std::string, Layers::Count> names;
    names[0] = Layers::DefaultName;
    return names;
}

std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = DefaultNames();
    return names;
}

// The initialiser runs for its side effect, handing Reset to ProcessStatics; the value itself
// carries nothing.
const bool s_resetRegistered = [] {
    ProcessStatics::AddReset([] { Layers::Reset(); });
    return true;
}();

} // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    // SetName does not refuse a duplicate, so when two layers share a name the lowest index wins.
    for (int layer = 0; layer < Count; ++layer) {
        if (names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < Count ? Names()[layer] : std::string();
}

void Layers::SetName(int layer, std::string_view name) {
    if (layer < 0 || layer >= Count) {
        throw std::out_of_range("Layers::SetName: the layer must be in [0, 32)");
    }
    Names()[layer] = name;
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // The unsigned shift keeps layer 31 well defined; layers 0 and 3 together give 1 | 8 =
            // 9.
            mask |= 1u << static_cast<unsigned>(layer);
        }
    }
    return mask;
}

void Layers::Reset() {
    (void)s_resetRegistered;
    Names() = DefaultNames();
}

} // namespace Engine
