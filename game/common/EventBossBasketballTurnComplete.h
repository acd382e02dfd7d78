#pragma once
// A turn of the basketball contest has its result.
#include "framework/core/IEvent.h"

namespace Game {

class EventBossBasketballTurnComplete final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventBossBasketballTurnComplete(int turnIndex) : _turnIndex(turnIndex) {}

    // The turn, 0 for the first.
    int GetTurnIndex() const { return _turnIndex; }

private:
    int _turnIndex;
};

} // namespace Game
