/*
 * Computes the wait before a reconnection attempt: exponential growth, then random variation, then
 * the cap.
 */
#include "engine/socketio/SocketIoBackoff.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::chrono::milliseconds SocketIoBackoff::Delay(const SocketIoSettings& settings, int attempt, double unit) {
    const double base = static_cast<double>(std::max<std::int64_t>(settings.ReconnectionDelay.count(), 0));
    const double maximum =
        static_cast<double>(std::max<std::int64_t>(settings.ReconnectionDelayMax.count(), 0));
    // Past 2^31 the cap rules anyway; the clamp keeps the power finite.
    double delay = base * std::pow(2.0, std::clamp(attempt, 0, 31));
    const double factor = std::clamp(settings.RandomizationFactor, 0.0, 1.0);
    // Maps unit 0..1 to a multiplier of 1 - factor to 1 + factor: 4000 ms with factor 0.5 and unit
    // 0 gives 2000 ms.
    delay *= 1.0 + factor * (2.0 * std::clamp(unit, 0.0, 1.0) - 1.0);
    delay = std::min(delay, maximum);
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(std::max(delay, 0.0))));
}

} // namespace Engine
