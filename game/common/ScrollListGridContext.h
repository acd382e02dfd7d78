#pragma once
// What every cell of a ScrollListGrid shares: the selection and the cells' tap notification.
#include "engine/events/Event.h"

namespace Game {

class ScrollListGridContext {
public:
    // The selected item's index; -1 until the first selection.
    int SelectedIndex = -1;
    // Raised with a tapped cell's item index.
    Engine::Event<int> OnCellClicked;
};

} // namespace Game
