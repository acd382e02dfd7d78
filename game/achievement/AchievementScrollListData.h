#pragma once
// One entry of the achievement list: the achievement and its position in the catalogue.
#include "engine/core/Handle.h"
#include "game/common/ScrollListData.h"

namespace Game {

class AchievementConfig;

class AchievementScrollListData final : public ScrollListData {
public:
    AchievementScrollListData() = default;
    AchievementScrollListData(int index, AchievementConfig* config) : Index(index), Config(config) {}

    // The entry's position in the catalogue.
    int Index = 0;
    // The achievement shown; null once its asset is gone.
    Engine::Handle<AchievementConfig> Config;
};

} // namespace Game
