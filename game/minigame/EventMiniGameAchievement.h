#pragma once
// A mini-game earned progress towards an achievement; the achievement service adds it to the
// achievement of that type.
#include "framework/core/IEvent.h"
#include "game/minigame/MiniGameAchievementType.h"

namespace Game {

class EventMiniGameAchievement final : public VxFramework::IEvent {
public:
    // The payload of one post: amount steps of progress on the achievement of the type.
    EventMiniGameAchievement(MiniGameAchievementType type, int amount) : _type(type), _amount(amount) {}

    // The achievement the progress counts towards.
    MiniGameAchievementType Type() const { return _type; }
    // Steps of progress, 1 for each mini-game.
    int Amount() const { return _amount; }

private:
    MiniGameAchievementType _type;
    int _amount;
};

} // namespace Game
