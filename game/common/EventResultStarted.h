#pragma once
// The result controller accepted an outcome: true for a defeated teacher or rage boss, false for a
// player out of hearts.
#include "framework/core/IEvent.h"

namespace Game {

class EventResultStarted final : public VxFramework::IEvent {
public:
    // The payload of one post.
    // The payload of one post.
    explicit EventResultStarted(bool isWin) : IsWin(isWin) {}

    // True for a win.
    bool IsWin;
};

} // namespace Game
