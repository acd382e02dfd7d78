#pragma once
// What every cell of a ScrollList shares: the selection and the cells' tap notification.
#include "engine/events/Event.h"

namespace Game {

class ScrollListContext {
public:
    // The selected cell's index; -1 until the first selection.
    int SelectedIndex = -1;
    // Raised with a tapped cell's index.
    Engine::Event<int> OnCellClicked;
};

} // namespace Game
