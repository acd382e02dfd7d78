#pragma once
// The SDK's static facade: its start-up and its process-wide state. Main thread only.
//
// The start-up logs "Quorvia SDK RuntimeInit", reads the first-open time and the play count from
// the preferences (storing the first-open time on the first launch), starts the installed services
// in SdkStartupStep order (event log, attribution, analytics, ads) and marks the SDK initialised.
// A service that fails to start is logged and skipped; the later services still start and the SDK
// still becomes initialised, so a missing token never holds the game on its splash.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publisher_sdk/core/SdkStartupStep.h"
#include "publisher_sdk/eventlog/LogValue.h"
#include "publisher_sdk/logging/GameLoggerTypes.h"

namespace Quorvia {

struct SCLeaderBoard;
struct SCMyRank;
struct SCUserInfo;

class QuorviaSdk {
public:
    static constexpr const char* s_prefTimeFirstOpen = "pref_time_first_open";
    static constexpr const char* s_prefCountPlay = "pref_count_play";

    // Runs the start-up sequence (above); called once per process by the splash.
    static void InitOnStartup();
    // Installs the start-up of one service (its layer does this at registration); an empty
    // function removes it. A step without a service is skipped.
    static void SetStartupStep(SdkStartupStep step, std::function<void()> start);
    // Stores the A/B test id folded into the version code; negative means none. A code already
    // cached by AppUtils::GetAppVersion keeps its old fold.
    static void SetAbTestId(int abTestId);

    // The game's event logs (defined with the logging). LogPlay, LogEvent and LogAds send nothing
    // before the start-up has finished or while the remote configuration switches logging off;
    // LogPlay and LogAds also drop a call within 0.3 s of unscaled time of the last one they sent.
    // Each appends the SDK's own pairs to the caller's and sends one event-log event.
    // A PLAY raises the play count and stores it, even when nothing is sent; then "log_play" with
    // "countPlay" and "state" appended.
    static void LogPlay(GameLoggerLevelPlayState state, const LogKeyValues& keyValues = {});
    // "log_evt" with "eventName" and "countPlay" appended; never throttled.
    static void LogEvent(std::string_view eventName, const LogKeyValues& keyValues = {});
    // "log_ads" with "type", "state", "placement" and "countPlay" appended; an interstitial or
    // rewarded SHOW and a rewarded COMPLETE also go to analytics.
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                       const LogKeyValues& keyValues = {});
    // "log_iap" with the play count, price, currency and product; only the start-up gates it.
    static void LogIAP(double localizedPrice, std::string_view isoCurrencyCode, std::string_view productId);

    // The socket logger's player and leaderboard operations (defined with the socket logger). Each
    // read calls `action` at most once: with the first reply that answers its request (same board, or
    // same user id), or with null at once when the SDK is not initialised or no socket logger exists.
    // Sends the pairs as player properties; only when initialised and a socket logger exists.
    static void UpdateUserInfo(const LogKeyValues& keyValues);
    // GetUserInfo(none, keys, action): the player's own record.
    static void GetMyUserInfo(const std::vector<std::string>& keys,
                              std::function<void(const SCUserInfo*)> action);
    // The record of `userId` (none: the player's own), with the property keys.
    static void GetUserInfo(const std::optional<std::string>& userId, const std::vector<std::string>& keys,
                            std::function<void(const SCUserInfo*)> action);
    // The first `numRow` rows of the board.
    static void GetTopRank(std::int32_t boardId, std::int32_t numRow, const std::vector<std::string>& keys,
                           std::function<void(const SCLeaderBoard*)> action);
    // The player's rank with `numAbove` rows above and `numBelow` below.
    static void GetNearbyMyRank(std::int32_t boardId, std::int32_t numAbove, std::int32_t numBelow,
                                const std::vector<std::string>& keys,
                                std::function<void(const SCMyRank*)> action);
    // The player's own rank alone.
    static void GetMyRank(std::int32_t boardId, const std::vector<std::string>& keys,
                          std::function<void(const SCMyRank*)> action);

    // Seconds since the epoch (UTC) of the first launch on this device; 0 before the start-up.
    static std::int64_t TimeFirstOpen();
    // True once the start-up sequence has run to its end.
    static bool IsInitialized();
    // The A/B test id; -1 when none.
    static std::int32_t AbTestId();
    // Games played on this device, as read at start-up and raised by the play log.
    static std::int32_t CountPlay();
    static void SetCountPlay(std::int32_t countPlay);
    // Throttle stamps of the advertisement and play logs (unscaled seconds); 0 at start.
    static float LastTimeLogAds();
    static void SetLastTimeLogAds(float time);
    static float LastTimeLogPlay();
    static void SetLastTimeLogPlay(float time);

private:
    static void ReadStartupPreferences();
    static void StartService(SdkStartupStep step);
    static bool IsLogAllowed();
};

} // namespace Quorvia
