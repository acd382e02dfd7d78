#pragma once
// The player's stock of one item, as saved in ItemDataBlock.
#include <cstdint>

namespace Game {

struct ItemData {
    // Units in stock; never below 0 through ItemConfig::Use.
    std::int32_t Count = 0;

    // The saved member list (one member).
    template <class Archive>
    void Members(Archive& archive) {
        archive(Count);
    }
};

} // namespace Game
