#include "game/price/PriceDataBlock.h"

namespace Game {

std::shared_ptr<VxFramework::DataValue<int>> PriceDataBlock::Get(PriceType type) {
    Dictionary& datas = *Instance()._datas;
    if (std::shared_ptr<VxFramework::DataValue<int>>* found = datas.Find(type)) {
        return *found;
    }
    auto made = std::make_shared<VxFramework::DataValue<int>>(0);
    datas.Add(type, made);
    return made;
}

void PriceDataBlock::Init() {
    DataBlock::Init();
    if (!_datas) {
        _datas.emplace();
    }
    // A damaged file may store a balance as absent; every caller reads it, so it becomes 0.
    for (auto& entry : *_datas) {
        if (!entry.second) {
            entry.second = std::make_shared<VxFramework::DataValue<int>>(0);
        }
    }
}

} // namespace Game
