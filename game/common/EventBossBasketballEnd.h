#pragma once
// A basketball contest has ended.
#include "framework/core/IEvent.h"

namespace Game {

class EventBossBasketballEnd final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventBossBasketballEnd(bool isWin) : _isWin(isWin) {}

    // True when the player won the contest.
    bool IsWin() const { return _isWin; }

private:
    bool _isWin;
};

} // namespace Game
