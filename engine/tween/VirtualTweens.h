#pragma once
// Tweens without a target: a number handed to a callback on every render, and delayed calls. Each
// takes an owner object and dies, without callbacks, when the owner is destroyed; it never runs
// inside the call that made it.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Object;

class VirtualTweens {
public:
    // from -> to over duration seconds; onValue gets every rendered value (to, exactly, at the end).
    static Tween Float(const Object& owner, float from, float to, float duration,
                       std::function<void(float)> onValue);
    // from -> to over duration seconds; onValue gets every rendered value, rounded half to even.
    static Tween Int(const Object& owner, int from, int to, float duration, std::function<void(int)> onValue);
    // Calls callback once delay seconds have passed (scaled time unless unscaled), at the end of
    // every loop when it loops; a delay of 0 calls at the next update.
    static Tween DelayedCall(const Object& owner, float delay, std::function<void()> callback,
                             bool unscaled = false);
};

} // namespace Engine
