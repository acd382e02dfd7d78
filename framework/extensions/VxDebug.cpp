/*
 * Holds the shared header-colour table behind the log text builders, and the name conversion used
 * for type headers. A header seen for the first time takes the next hue and keeps it until a
 * reset; one mutex guards both table and counter.
 */
#include "framework/extensions/VxDebug.h"

#include <cmath>

#include "engine/core/ProcessStatics.h"
#include "engine/math/Mathf.h"

namespace VxFramework {

std::int32_t VxDebug::s_headerColorCount = 0;
std::unordered_map<std::string, Engine::Color> VxDebug::s_headerColorDict;
std::mutex VxDebug::s_headerColorMutex;
const bool VxDebug::s_resetRegistered = [] {
    Engine::ProcessStatics::AddReset([] { ResetHeaderColors(); });
    return true;
}();

Engine::Color VxDebug::HeaderColor(const std::string& header) {
    // Held across lookup and insertion, so two threads bringing the same new header cannot both
    // use up a hue.
    std::lock_guard lock(s_headerColorMutex);
    const auto found = s_headerColorDict.find(header);
    if (found != s_headerColorDict.end()) {
        return found->second;
    }
    // The counter equals the number of stored headers: the first gets 0.5, the eighth has t =
    // 1.025, which folds back to 0.975.
    const float t = s_headerColorStepStart + s_headerColorStep * static_cast<float>(s_headerColorCount);
    // Ping-pong over [0, 1]: t - floor(t / 2) * 2 clamped to [0, 2], then 1 - |r - 1|.
    const float hue = Engine::Mathf::PingPong(t, 1.0f);
    const Engine::Color color = Engine::Color::HsvToRgb(hue, 1.0f, 1.0f);
    s_headerColorDict.emplace(header, color);
    ++s_headerColorCount;
    return color;
}

std::string VxDebug::DottedName(std::string_view name) {
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only a pair of colons becomes a dot; a single one is copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

void VxDebug::ResetHeaderColors() {
    std::lock_guard lock(s_headerColorMutex);
    s_headerColorDict.clear();
    s_headerColorCount = 0;
}

} // namespace VxFramework
