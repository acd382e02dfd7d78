#pragma once
// The failure of reading or writing save-file bytes: a damaged, truncated or foreign file, or a value
// the format cannot hold. The message says what was wrong and at which byte.
#include <stdexcept>
#include <string>

namespace VxFramework {

class SerializationError : public std::runtime_error {
public:
    explicit SerializationError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace VxFramework
