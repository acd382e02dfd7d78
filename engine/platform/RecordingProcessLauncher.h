#pragma once
// A launcher for tests: records each argument vector instead of starting a program, and answers
// with a scripted error (none by default).
#include "engine/platform/IProcessLauncher.h"

namespace Engine {

class RecordingProcessLauncher final : public IProcessLauncher {
public:
    // Records the arguments and returns Failure().
    std::error_code Launch(const std::vector<std::string>& arguments) override {
        _launches.push_back(arguments);
        return _failure;
    }

    // Every argument vector given so far, in order.
    const std::vector<std::vector<std::string>>& Launches() const { return _launches; }
    // The answer of later launches; an empty code means started.
    void SetFailure(std::error_code failure) { _failure = failure; }

private:
    std::vector<std::vector<std::string>> _launches;
    std::error_code _failure;
};

} // namespace Engine
