#pragma once
// Frame statistics for --stats: frames per second, logic and render time per frame, and the
// process's resident memory, printed once a second of wall time and at the end of a run.
#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {

class FrameStats {
public:
    // Adds one frame's logic (world step) and render times, in seconds; prints a line once a second.
    void AddFrame(double logicSeconds, double renderSeconds);
    // The line for everything since the last print (or the start); nothing is reset.
    std::string Summary() const;
    // Resident memory of the process in bytes; 0 where unknown.
    static std::uint64_t ResidentBytes();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _windowStart = Clock::now();
    int _frames = 0;
    double _logic = 0.0;
    double _render = 0.0;
};

} // namespace Engine
