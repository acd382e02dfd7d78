/*
 * Answers time queries from the TimeState of the current world, read afresh on every call. The UTC
 * clock is the exception: it can be switched to one driven by unscaled frame time, and that switch
 * and its start instant are shared by the whole process.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/World.h"

namespace Engine {
namespace {
bool s_deterministicClock = false;
std::int64_t s_deterministicStart = 0;
} // namespace

float Time::DeltaTime() {
    const TimeState& t = World::Current().GetTime();
    return t.InFixedStep ? t.FixedDeltaTime : t.DeltaTime;
}
float Time::UnscaledDeltaTime() {
    return World::Current().GetTime().UnscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return World::Current().GetTime().FixedDeltaTime;
}
float Time::TimeSinceStart() {
    const TimeState& t = World::Current().GetTime();
    return static_cast<float>(t.InFixedStep ? t.FixedTime : t.TimeSinceStart);
}
float Time::UnscaledTimeSinceStart() {
    return static_cast<float>(World::Current().GetTime().UnscaledTimeSinceStart);
}
float Time::TimeScale() {
    return World::Current().GetTime().TimeScale;
}
void Time::SetTimeScale(float scale) {
    // Because 0 is the first argument, a NaN scale also ends up as 0.
    World::Current().GetTime().TimeScale = std::max(0.0f, scale);
}
std::uint64_t Time::FrameCount() {
    return World::Current().GetTime().FrameCount;
}

std::int64_t Time::UtcNowMilliseconds() {
    if (s_deterministicClock) {
        const World* world = World::CurrentOrNull();
        // Without a current world no time has elapsed, so the start instant itself is returned.
        // After 1.5 unscaled seconds the result is the start plus 1500.
        const double elapsed = world != nullptr ? world->GetTime().UnscaledTimeSinceStart : 0.0;
        return s_deterministicStart + static_cast<std::int64_t>(elapsed * 1000.0);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Time::SetDeterministicClock(bool deterministic, std::int64_t startUtcMilliseconds) {
    s_deterministicClock = deterministic;
    s_deterministicStart = startUtcMilliseconds;
}

} // namespace Engine
