/*
 * Merges default and activated values without keeping state or locking: callers pass both maps and
 * must keep them unchanged during the call.
 */
#include "engine/analytics/RemoteConfigLookup.h"

#include <set>

namespace Engine::RemoteConfigLookup {

// The set removes duplicates and sorts: defaults a, b and activated b, c give a, b, c.
std::vector<std::string> Keys(const Values& defaults, const Values& activated) {
    std::set<std::string> keys;
    for (const auto& entry : defaults) {
        keys.insert(entry.first);
    }
    for (const auto& entry : activated) {
        keys.insert(entry.first);
    }
    return std::vector<std::string>(keys.begin(), keys.end());
}

RemoteConfigValue Find(const Values& defaults, const Values& activated, std::string_view key) {
    // Presence decides, not content, so an activated empty text still hides a default. The key is
    // copied because this map type looks up by std::string.
    if (const auto found = activated.find(std::string(key)); found != activated.end()) {
        return {found->second, RemoteConfigValueSource::Remote};
    }
    if (const auto found = defaults.find(std::string(key)); found != defaults.end()) {
        return {found->second, RemoteConfigValueSource::Default};
    }
    return {};
}

} // namespace Engine::RemoteConfigLookup
