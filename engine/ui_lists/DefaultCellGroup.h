#pragma once
// One row of a grid view (one column for a horizontal grid): the cells laid out side by side along
// the start axis. The grid recycles whole groups; a group past the last item shows only the cells
// that have an item.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui_lists/ListCell.h"

namespace Engine {

template <class TItem, class TContext>
class DefaultCellGroup : public Component {
    ENGINE_OBJECT_TYPE(DefaultCellGroup, "Engine.DefaultCellGroup", Component)
public:
    using Cell = ListCell<TItem, TContext>;

    // The group's cells in start-axis order.
    const std::vector<Cell*>& GetCells() const { return _cells; }
    // Called by the grid while building the group.
    void AddCell(Cell& cell) { _cells.push_back(&cell); }

private:
    std::vector<Cell*> _cells;
};

} // namespace Engine
