#pragma once
// Starts a helper program of the desktop. The program is given an argument vector, never a command
// line, so no text in an argument can become a command.
#include <string>
#include <system_error>
#include <vector>

namespace Engine {

class IProcessLauncher {
public:
    virtual ~IProcessLauncher() = default;

    // Starts arguments[0] (looked up on PATH) with this argument vector and does not wait for it.
    // Returns the reason when it could not be started, an empty code when it was.
    virtual std::error_code Launch(const std::vector<std::string>& arguments) = 0;
};

} // namespace Engine
