#pragma once
// Where the socket logger gets the device's advertising id: a source installed by the platform's
// attribution layer, asked asynchronously. A desktop build has no advertising id, so without a
// source the answer is none, at once. Main thread only.
#include <functional>
#include <optional>
#include <string>

namespace Quorvia {

class AdvertisingId {
public:
    using Answer = std::function<void(std::optional<std::string>)>;
    using Source = std::function<void(Answer)>;

    // Asks the source; `answer` runs once when (and if) it answers, possibly at once.
    static void Request(Answer answer);
    // Installs the source; an empty one restores the default (none, at once). A new world resets it.
    static void SetSource(Source source);
};

} // namespace Quorvia
