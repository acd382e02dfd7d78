#pragma once
// The countdown rule the game's timers share: the frame after the application was paused or lost
// focus is skipped (the time spent away is not counted); otherwise the remaining time loses the
// frame's delta, EventTick reports the remaining seconds (before they are clamped, so the last tick
// may be negative), and at or below zero the time stops at 0 and EventTimeUp is raised.
#include <functional>

#include "engine/events/Event.h"

namespace Game {

class CountdownClock {
public:
    // Remaining seconds.
    float TimeRemain() const { return _timeRemain; }
    // Raised when the countdown reaches zero.
    Engine::Event<>& EventTimeUp() { return _eventTimeUp; }
    // Raised every counted frame with the remaining seconds.
    Engine::Event<float>& EventTick() { return _eventTick; }

    // Sets the remaining time.
    void Start(float seconds) { _timeRemain = seconds; }
    // Marks the next frame as one to skip.
    void SkipNextFrame() { _isPausedLastFrame = true; }
    // One frame of deltaTime seconds; false when the frame was skipped. On reaching zero, onTimeUp
    // runs before EventTimeUp is raised.
    bool Advance(float deltaTime, const std::function<void()>& onTimeUp);

private:
    float _timeRemain = 0.0f;
    bool _isPausedLastFrame = false;
    Engine::Event<> _eventTimeUp;
    Engine::Event<float> _eventTick;
};

} // namespace Game
