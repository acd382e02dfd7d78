#pragma once
// A turn of the basketball contest starts.
#include "framework/core/IEvent.h"

namespace Game {

class EventBossBasketballTurnStart final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventBossBasketballTurnStart(int turnIndex) : _turnIndex(turnIndex) {}

    // The turn, 0 for the first.
    int GetTurnIndex() const { return _turnIndex; }

private:
    int _turnIndex;
};

} // namespace Game
