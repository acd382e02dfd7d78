#pragma once
// Base of the items shown by the game's lists and grids; derived items carry what their cells show.
// Items are shared: a list holds them by shared_ptr so derived data reaches its cell intact.
#include <memory>

namespace Game {

class ScrollListData {
public:
    virtual ~ScrollListData() = default;
};

// The item type of grids holding any ScrollListData.
using ScrollListItem = std::shared_ptr<ScrollListData>;

} // namespace Game
