#pragma once
// A platform call that failed on the platform's side: a missing class, field or method, or an
// exception thrown by the platform code. The message names the call.
#include <stdexcept>
#include <string>

namespace Engine {

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Engine
