#pragma once
// What the game's analytics events ask of the publisher's event log. The publisher's SDK sits above
// the game, so it registers its implementation here at start-up; without one, events go nowhere.
// A key/value list is flat: key (text), value (int or text), key, value, ...
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game {

// How a phase went; the event log reports the member's name.
enum class AnalyticsPlayState { Play = 0, Win = 1, Lose = 2 };

// One entry of a key/value list; ints and texts stay apart on the wire.
using AnalyticsValue = std::variant<std::string, std::int32_t>;
using AnalyticsPairs = std::vector<AnalyticsValue>;

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    // Sends the named event with the pairs (the SDK appends its own and may drop it).
    virtual void LogEvent(std::string_view eventName, const AnalyticsPairs& pairs) = 0;
    // Sends a play state with the pairs; a Play also counts a game played, even when not sent.
    virtual void LogPlay(AnalyticsPlayState state, const AnalyticsPairs& pairs) = 0;
};

class AnalyticsSdk {
public:
    AnalyticsSdk() = delete;

    // Registers the event log (null: none). The caller keeps it alive while registered; a new world
    // clears the registration.
    static void SetService(IAnalyticsSdk* service);
    // The registered event log, or null.
    static IAnalyticsSdk* Service();
};

} // namespace Game
