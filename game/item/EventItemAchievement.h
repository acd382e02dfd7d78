#pragma once
// An item behaviour earned progress towards an achievement; the achievement service adds it to the
// achievement of that type.
#include "framework/core/IEvent.h"
#include "game/item/ItemAchievementType.h"

namespace Game {

class EventItemAchievement final : public VxFramework::IEvent {
public:
    // The payload of one post: amount steps of progress on the achievement of the type.
    EventItemAchievement(ItemAchievementType type, int amount) : _type(type), _amount(amount) {}

    // The achievement the progress counts towards.
    ItemAchievementType Type() const { return _type; }
    // Steps of progress.
    int Amount() const { return _amount; }

private:
    ItemAchievementType _type;
    int _amount;
};

} // namespace Game
