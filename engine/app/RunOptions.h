#pragma once
// Command-line options shared by the game's executables.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct RunOptions {
    // Frames to run before quitting; empty means run until asked to quit.
    std::optional<int> Frames;
    std::optional<std::string> DataDirectory;
    std::optional<std::string> ContentDirectory;
    // Deterministic mode: seeded random streams, fixed delta, no wall clock.
    std::optional<std::uint32_t> Seed;
    // The build list's scene to start in instead of its first one.
    std::optional<std::string> Scene;
    bool ShowHelp = false;
};

struct RunOptionsResult {
    RunOptions Options;
    // Empty on success; otherwise what was wrong, for the user.
    std::string Error;
};

RunOptionsResult ParseRunOptions(const std::vector<std::string>& arguments);
std::string RunOptionsUsage(const std::string& program);

} // namespace Engine
