#include "game/progress/MapDataBlock.h"

namespace Game {

std::int32_t MapDataBlock::Index() {
    return Instance()._index;
}

void MapDataBlock::SetIndex(std::int32_t index) {
    Instance()._index = index;
}

MapData& MapDataBlock::Get(std::int32_t index) {
    MapDataBlock& block = Instance();
    // A substitution, not a second lookup by Index: a negative stored index must not recurse.
    const std::int32_t key = index < 0 ? block._index : index;
    Dictionary& datas = *block._datas;
    if (std::shared_ptr<MapData>* found = datas.Find(key)) {
        return **found;
    }
    auto made = std::make_shared<MapData>();
    datas.Add(key, made);
    return *made;
}

void MapDataBlock::Init() {
    DataBlock::Init();
    if (!_datas) {
        _datas.emplace();
    }
    // A file may store a record as absent; every reader dereferences records.
    for (auto& entry : *_datas) {
        if (!entry.second) {
            entry.second = std::make_shared<MapData>();
        }
    }
    Get(0).IsUnlocked = true;
}

} // namespace Game
