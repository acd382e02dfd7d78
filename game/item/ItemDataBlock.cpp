#include "game/item/ItemDataBlock.h"

namespace Game {

std::shared_ptr<ItemData> ItemDataBlock::Get(const std::string& key) {
    Dictionary& datas = *Instance()._datas;
    if (std::shared_ptr<ItemData>* found = datas.Find(key)) {
        return *found;
    }
    auto made = std::make_shared<ItemData>();
    datas.Add(key, made);
    return made;
}

void ItemDataBlock::Init() {
    DataBlock::Init();
    if (!_datas) {
        _datas.emplace();
    }
    // A file may store a record as absent; callers read its Count, so it becomes a zero stock.
    for (auto& entry : *_datas) {
        if (!entry.second) {
            entry.second = std::make_shared<ItemData>();
        }
    }
}

} // namespace Game
