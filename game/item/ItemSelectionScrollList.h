#pragma once
// The item-selection bar's grid: one entry per item of the catalogue's player list, in catalogue
// order, filled on its first frame.
#include "game/common/ScrollListGrid.h"

namespace Game {

class ItemSelectionScrollList final : public ScrollListGrid {
    ENGINE_OBJECT_TYPE(ItemSelectionScrollList, "Game.ItemSelectionScrollList", ScrollListGrid)
public:
    // Replaces the grid's entries with one per ItemSos::Configs entry (missing configs left out).
    void ShowCatalogue();

protected:
    void OnBegin() override;
};

} // namespace Game
