#pragma once
// Implemented by trigger volumes that react to an item entering them. An item looks for it on the
// other collider's object and its ancestors (nearest first).

namespace Game {

class Item;

class IItemCollidable {
public:
    virtual ~IItemCollidable() = default;
    // The item's collider entered this volume.
    virtual void OnOverlapBegin(Item& item) = 0;
};

} // namespace Game
