/*
 * Gathers frame times in two ways: running sums for the current window, which AddFrame prints and
 * clears about once a second, and a list of whole-frame times that is kept for the median of the
 * run. The window is checked only when a frame is added, so it can last longer than a second;
 * Summary therefore divides by the time that really passed.
 */
#include "engine/frontend/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace Engine {

void FrameStats::AddFrame(double logicSeconds, double renderSeconds) {
    ++_frames;
    _frameTimes.push_back(logicSeconds + renderSeconds);
    _logic += logicSeconds;
    _render += renderSeconds;
    if (Clock::now() - _windowStart >= std::chrono::seconds(1)) {
        std::printf("%s\n", Summary().c_str());
        // Flushed so that the line appears at once even when the output goes to a pipe or file.
        std::fflush(stdout);
        _windowStart = Clock::now();
        _frames = 0;
        _logic = 0.0;
        _render = 0.0;
    }
}

std::string FrameStats::Summary() const {
    const double elapsed = std::chrono::duration<double>(Clock::now() - _windowStart).count();
    // At least 1, so the averages of an empty window are 0 instead of a division by zero.
    const double frames = _frames > 0 ? _frames : 1;
    char line[200];
    std::snprintf(line, sizeof line, "stats: %.1f fps, logic %.2f ms, render %.2f ms, memory %.1f MiB",
                  elapsed > 0.0 ? _frames / elapsed : 0.0, 1000.0 * _logic / frames,
                  1000.0 * _render / frames, static_cast<double>(ResidentBytes()) / (1024.0 * 1024.0));
    return line;
}

double FrameStats::MedianFrameMilliseconds() const {
    if (_frameTimes.empty()) {
        return 0.0;
    }
    // Works on a copy, since nth_element reorders its input.
    std::vector<double> sorted = _frameTimes;
    const std::size_t middle = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle), sorted.end());
    double median = sorted[middle];
    // With an even count the median is the mean of the two middle values. nth_element leaves
    // nothing larger before the middle, so the lower one is the maximum of that part: 4, 1, 3, 2
    // gives 3 and 2, hence 2.5.
    if (sorted.size() % 2 == 0) {
        median = (median +
                  *std::max_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle))) /
                 2.0;
    }
    return 1000.0 * median;
}

std::string FrameStats::MedianSummary() const {
    char line[120];
    std::snprintf(line, sizeof line, "stats: median frame %.3f ms over %zu frames", MedianFrameMilliseconds(),
                  _frameTimes.size());
    return line;
}

std::uint64_t FrameStats::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    // statm counts in pages, and its second field is the resident part.
    return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

} // namespace Engine
