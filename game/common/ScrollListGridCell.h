#pragma once
// A cell of a ScrollListGrid. A button on the cell's own object makes it tappable: a click reports
// the cell's item index to the grid through the context. Derived cells override UpdateContent.
#include "engine/ui_lists/ListCell.h"
#include "game/common/ScrollListData.h"
#include "game/common/ScrollListGridContext.h"

namespace Game {

using ScrollListGridCellBase = Engine::ListCell<ScrollListItem, ScrollListGridContext>;

class ScrollListGridCell : public ScrollListGridCellBase {
    ENGINE_OBJECT_TYPE(ScrollListGridCell, "Game.ScrollListGridCell", ScrollListGridCellBase)
public:
    // Binds the button on the cell's own object, if any, to Button_OnClick.
    void Initialize() override;
    // Reports the cell's index to the context's subscribers.
    virtual void Button_OnClick();
};

} // namespace Game
