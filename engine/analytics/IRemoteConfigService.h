#pragma once
// The remote-configuration service of the platform: settings, in-app defaults, a fetch that
// activates the fetched values, and reads of the activated values. The asynchronous calls complete
// on a worker thread; the reads are safe from any thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/RemoteConfigValue.h"

namespace Engine {

struct RemoteConfigSettings {
    std::uint64_t FetchTimeoutMilliseconds = 60000;
    std::uint64_t MinimumFetchIntervalMilliseconds = 43200000;
};

// How an asynchronous call ended.
enum class RemoteConfigOutcome { Completed, Faulted, Canceled };

class IRemoteConfigService {
public:
    using Completion = std::function<void(RemoteConfigOutcome)>;

    virtual ~IRemoteConfigService() = default;

    // Applies the settings; onComplete runs on a worker thread.
    virtual void SetConfigSettings(RemoteConfigSettings settings, Completion onComplete) = 0;
    // Replaces the in-app defaults (key -> value text) that answer for keys nothing was fetched for.
    virtual void SetDefaults(std::map<std::string, std::string> defaults, Completion onComplete) = 0;
    // Fetches the values and activates them; onComplete runs on a worker thread. A failed fetch
    // leaves the activated values as they were.
    virtual void FetchAndActivate(Completion onComplete) = 0;

    // The keys of the activated configuration and the defaults, sorted; none while the service has
    // no key list.
    virtual std::optional<std::vector<std::string>> Keys() const = 0;
    // The activated value of the key, else its default, else a static (empty) value.
    virtual RemoteConfigValue GetValue(std::string_view key) const = 0;
};

} // namespace Engine
