#include "game/achievement/AchievementDataBlock.h"

namespace Game {

AchievementData& AchievementDataBlock::Get(const std::string& key) {
    Dictionary& datas = *Instance()._datas;
    if (std::shared_ptr<AchievementData>* found = datas.Find(key)) {
        return **found;
    }
    auto made = std::make_shared<AchievementData>();
    datas.Add(key, made);
    return *made;
}

void AchievementDataBlock::Init() {
    DataBlock::Init();
    if (!_datas) {
        _datas.emplace();
    }
    // A damaged file may store a record as absent; every reader dereferences records.
    for (auto& entry : *_datas) {
        if (!entry.second) {
            entry.second = std::make_shared<AchievementData>();
        }
    }
}

} // namespace Game
