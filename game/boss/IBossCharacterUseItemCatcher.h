#pragma once
// The teacher's memory of the item uses it saw, a component on the teacher's object.
namespace Game {

class Item;

class IBossCharacterUseItemCatcher {
public:
    virtual ~IBossCharacterUseItemCatcher() = default;
    // True when the teacher saw this very item's latest use; false for null.
    virtual bool IsThisCharacterUse(const Item* item) const = 0;
};

} // namespace Game
