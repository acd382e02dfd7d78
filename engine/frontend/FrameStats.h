#pragma once
// Frame statistics for --stats: frames per second, logic and render time per frame, and the
// process's resident memory, printed once a second of wall time and at the end of a run, with the
// median whole-frame time (logic plus render) of the run.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class FrameStats {
public:
    // Adds one frame's logic (world step) and render times, in seconds; prints a line once a second.
    void AddFrame(double logicSeconds, double renderSeconds);
    // The line for everything since the last print (or the start); nothing is reset.
    std::string Summary() const;
    // Resident memory of the process in bytes; 0 where unknown.
    static std::uint64_t ResidentBytes();
    // Median of every frame's logic plus render time since the start, in milliseconds; 0 without frames.
    double MedianFrameMilliseconds() const;
    // "stats: median frame <ms> ms over <n> frames".
    std::string MedianSummary() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _windowStart = Clock::now();
    int _frames = 0;
    double _logic = 0.0;
    double _render = 0.0;
    std::vector<double> _frameTimes;
};

} // namespace Engine
