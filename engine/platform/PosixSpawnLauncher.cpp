/*
 * Starts a program found through PATH and returns as soon as posix_spawnp has answered, while a
 * detached thread collects the child's exit status.
 */
#include "engine/platform/PosixSpawnLauncher.h"

#include <spawn.h>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>

#include "engine/log/Log.h"

extern char** environ;

namespace Engine {

std::error_code PosixSpawnLauncher::Launch(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        throw std::invalid_argument("a launch needs at least the program's name");
    }
    // The pointers borrow the strings in arguments, and the null pushed last marks the end of the
    // list.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        // posix_spawnp takes char* const[] but does not write through it.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    const int result = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (result != 0) {
        return {result, std::generic_category()};
    }
    // The child already runs here, so failing to create the thread is logged and the launch still
    // counts as started.
    try {
        std::thread([child] {
            int status = 0;
            waitpid(child, &status, 0);
        }).detach();
    } catch (const std::system_error& error) {
        Log::Warning("'" + arguments[0] + "' was started but cannot be waited for: " + error.what());
    }
    return {};
}

} // namespace Engine
