#pragma once
// Frame time. Scaled values stop while the time scale is 0; unscaled ones always run. Time since
// start is process-wide (not reset by scene switches). Inside a fixed step DeltaTime reads the fixed
// step. The static Time facade reads the current world.
#include <cstdint>

namespace Engine {

struct TimeState {
    float DeltaTime = 0.0f;
    float UnscaledDeltaTime = 0.0f;
    double TimeSinceStart = 0.0;
    double UnscaledTimeSinceStart = 0.0;
    double FixedTime = 0.0;
    float FixedDeltaTime = 0.02f;
    float TimeScale = 1.0f;
    std::uint64_t FrameCount = 0;
    bool InFixedStep = false;
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    // Seconds of scaled time since the process started.
    static float TimeSinceStart();
    static float UnscaledTimeSinceStart();
    static float TimeScale();
    // Negative values are clamped to 0.
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    // Wall-clock UTC in milliseconds since the Unix epoch; in the deterministic mode a clock that
    // starts at a fixed instant and advances with unscaled frame time.
    static std::int64_t UtcNowMilliseconds();
    // Turns the deterministic clock on (tests and replays) at a fixed start instant.
    static void SetDeterministicClock(bool deterministic, std::int64_t startUtcMilliseconds = 1767225600000);
};

} // namespace Engine
