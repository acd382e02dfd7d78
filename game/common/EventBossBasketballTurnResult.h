#pragma once
// How the current basketball turn ended: the timer ran out, the ball went in, or the
// player's ball came back unscored.
#include "framework/core/IEvent.h"
#include "game/common/BossBasketballResultType.h"

namespace Game {

class EventBossBasketballTurnResult final : public VxFramework::IEvent {
public:
    // The payload of one post.
    explicit EventBossBasketballTurnResult(BossBasketballResultType result) : _result(result) {}

    // The turn's outcome.
    BossBasketballResultType GetResult() const { return _result; }

private:
    BossBasketballResultType _result;
};

} // namespace Game
