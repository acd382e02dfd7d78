/*
 * Counts down by frame deltas and reports ticks and expiry.
 */
#include "game/common/CountdownClock.h"

namespace Game {

bool CountdownClock::Advance(float deltaTime, const std::function<void()>& onTimeUp) {
    if (_isPausedLastFrame) {
        _isPausedLastFrame = false;
        return false;
    }
    _timeRemain -= deltaTime;
    _eventTick.Raise(_timeRemain);
    if (_timeRemain <= 0.0f) {
        // Set before the callback and the event, so a Start called from either keeps its new time.
        _timeRemain = 0.0f;
        if (onTimeUp) {
            onTimeUp();
        }
        _eventTimeUp.Raise();
    }
    return true;
}

} // namespace Game
