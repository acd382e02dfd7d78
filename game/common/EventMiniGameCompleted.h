#pragma once
// A mini-game's view has closed.
#include "framework/core/IEvent.h"

namespace Game {

class EventMiniGameCompleted final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventMiniGameCompleted(bool isWin) : _isWin(isWin) {}

    // True when the player won the mini-game.
    bool IsWin() const { return _isWin; }

private:
    bool _isWin;
};

} // namespace Game
