#pragma once
// The analytics service's start-up and the remote-configuration fetch.
//
// Init logs a start line and asks the analytics service to check its dependencies. That check and
// the remote-configuration steps after it complete on worker threads: a status other than the
// all-clear is logged and ends the chain (no fetch; CONFIG keeps its defaults); the all-clear marks
// analytics ready, logs the login event and sets the fetch settings (10000 ms time-out, 1000 ms
// minimum interval), then empty defaults, then fetches and activates, each step whatever the last
// one's outcome. The loading of the activated values then runs on the main thread: it builds a new
// RemoteConfig from every activated key's text, decodes it, makes it CONFIG, logs it and raises
// EventRemoteConfigLoaded. A value that does not convert to its field's type is logged and the
// whole load is dropped (CONFIG stays, nothing is raised). Main thread, except where noted.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/events/Event.h"

namespace Quorvia {

class AnalyticsManager {
public:
    // The fetch settings the chain applies.
    static constexpr std::uint64_t s_fetchTimeoutMilliseconds = 10000;
    static constexpr std::uint64_t s_minimumFetchIntervalMilliseconds = 1000;

    // Starts the chain above on the current analytics and remote-configuration services and returns
    // at once. A check that cannot be started is logged and nothing else happens.
    static void Init();
    // True once the dependency check reported the all-clear; safe from any thread.
    static bool AnalyticsInitialized();
    // When analytics is ready, logs the event key with the integer parameter "success" = 1; else
    // nothing.
    static void Log(std::string_view key);

    // Values that answer GetStringValueConfig when the service fails to read a key; nothing fills it.
    static std::map<std::string, nlohmann::json>& DefaultConfig();
    // Raised on the main thread after each completed load.
    static Engine::Event<>& EventRemoteConfigLoaded();

    // The activated value's text when it is not empty, else def. When the read fails,
    // DefaultConfig()[key] as text when present, else def.
    static std::string GetStringValueConfig(const std::string& key, const std::string& def);
    // The activated value read as a 64-bit integer narrowed to int32, a bool, or a double narrowed
    // to float; def when the read fails.
    static std::int32_t GetIntValueConfig(const std::string& key, std::int32_t def);
    static bool GetBoolValueConfig(const std::string& key, bool def);
    static float GetFloatValueConfig(const std::string& key, float def);
};

} // namespace Quorvia
