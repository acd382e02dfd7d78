#pragma once
// Starts helper programs with posix_spawnp: no shell, the caller's environment, and a background
// wait for each child so that none is left behind as a zombie.
#include "engine/platform/IProcessLauncher.h"

namespace Engine {

class PosixSpawnLauncher final : public IProcessLauncher {
public:
    // An empty argument vector is a programming error (std::invalid_argument).
    std::error_code Launch(const std::vector<std::string>& arguments) override;
};

} // namespace Engine
