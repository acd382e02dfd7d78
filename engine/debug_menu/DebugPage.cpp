/*
 * Keeps a page's cells in the order they were added and looks them up by position or by exact
 * label, with the page owning each cell.
 */
#include "engine/debug_menu/DebugPage.h"

#include <stdexcept>

namespace Engine {

DebugCell& DebugPage::AddCell(std::unique_ptr<DebugCell> cell) {
    if (!cell) {
        throw std::invalid_argument("DebugPage::AddCell: null cell");
    }
    _cells.push_back(std::move(cell));
    return *_cells.back();
}

DebugEnumPickerCell& DebugPage::AddCell(std::unique_ptr<DebugEnumPickerCell> cell) {
    // The cast to the base pointer picks the other overload, which also rejects null; without it
    // this would call itself.
    return static_cast<DebugEnumPickerCell&>(AddCell(std::unique_ptr<DebugCell>(std::move(cell))));
}

DebugCell* DebugPage::GetCell(std::size_t index) const {
    return index < _cells.size() ? _cells[index].get() : nullptr;
}

DebugCell* DebugPage::FindCell(std::string_view label) const {
    for (const auto& cell : _cells) {
        if (cell->GetLabel() == label) {
            return cell.get();
        }
    }
    return nullptr;
}

void DebugPage::ClearCells() {
    _cells.clear();
}

} // namespace Engine
