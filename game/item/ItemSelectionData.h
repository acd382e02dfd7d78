#pragma once
// One entry of the item-selection grid: the item configuration its cell shows.
#include "engine/core/Handle.h"
#include "game/common/ScrollListData.h"
#include "game/item/ItemConfig.h"

namespace Game {

class ItemSelectionData final : public ScrollListData {
public:
    explicit ItemSelectionData(ItemConfig* config) : _config(config) {}

    // The item shown; null once its asset is gone.
    ItemConfig* Config() const { return _config.Get(); }

private:
    Engine::Handle<ItemConfig> _config;
};

} // namespace Game
