#pragma once
// Reading remote values the way every remote-configuration service answers: an activated (fetched)
// value wins over the default of the same key.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/RemoteConfigValue.h"

namespace Engine::RemoteConfigLookup {

using Values = std::map<std::string, std::string>;

// Every key with a default or an activated value, sorted, each once.
std::vector<std::string> Keys(const Values& defaults, const Values& activated);
// The activated value of the key, else its default, else an empty static value.
RemoteConfigValue Find(const Values& defaults, const Values& activated, std::string_view key);

} // namespace Engine::RemoteConfigLookup
