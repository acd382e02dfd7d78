#pragma once
// One queued event-log request.
#include <cstdint>
#include <string>

namespace Quorvia {

struct UrlEntry {
    // The complete request address.
    std::string url;
    // Failed attempts so far.
    std::int32_t retryCount = 0;
};

} // namespace Quorvia
