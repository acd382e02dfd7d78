#pragma once
// The wait before a reconnection attempt.
#include <chrono>

#include "engine/socketio/SocketIoSettings.h"

namespace Engine {

class SocketIoBackoff {
public:
    // ReconnectionDelay doubled per earlier failed attempt (`attempt` counts from 0), varied by
    // RandomizationFactor with `unit` in [0, 1) (0.5 = no change), never above ReconnectionDelayMax.
    static std::chrono::milliseconds Delay(const SocketIoSettings& settings, int attempt, double unit);
};

} // namespace Engine
