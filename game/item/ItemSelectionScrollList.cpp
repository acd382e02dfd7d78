/*
 * Fills the grid from the catalogue's player list once the base grid has begun, so the order of
 * configs becomes the order of cells.
 */
#include "game/item/ItemSelectionScrollList.h"

#include <memory>
#include <vector>

#include "game/item/ItemSelectionData.h"
#include "game/item/ItemSos.h"

namespace Game {

void ItemSelectionScrollList::ShowCatalogue() {
    std::vector<ScrollListItem> items;
    for (const Engine::Handle<ItemConfig>& config : ItemSos::Configs()) {
        // An empty handle gets no entry, so a cell's index can differ from its config's index in
        // the catalogue.
        if (ItemConfig* alive = config.Get()) {
            items.push_back(std::make_shared<ItemSelectionData>(alive));
        }
    }
    UpdateContents(std::move(items));
}

void ItemSelectionScrollList::OnBegin() {
    ScrollListGrid::OnBegin();
    ShowCatalogue();
}

} // namespace Game
