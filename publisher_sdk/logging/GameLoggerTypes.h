#pragma once
// What the SDK's play and advertisement logs report. Each member is sent as its name ("PLAY",
// "INTERSTITIAL", "SHOW", ...), so the names are part of the wire format.
#include "engine/core/Enum.h"

namespace Quorvia {

// How a game went: started, won or lost.
enum class GameLoggerLevelPlayState { PLAY = 0, WIN = 1, LOSE = 2 };

// The advertisement format (REWARDED_INTER is reported by nothing).
enum class GameLoggerAdsType { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTER = 2, OPEN_ADS = 3 };

// What happened to the advertisement.
enum class GameLoggerAdsState { SHOW = 0, COMPLETE = 1, FAIL = 2 };

} // namespace Quorvia

ENGINE_ENUM(Quorvia::GameLoggerLevelPlayState, "GameLoggerLevelPlayState", "Quorvia.GameLoggerLevelPlayState",
            {{"PLAY", 0}, {"WIN", 1}, {"LOSE", 2}})
ENGINE_ENUM(Quorvia::GameLoggerAdsType, "GameLoggerAdsType", "Quorvia.GameLoggerAdsType",
            {{"INTERSTITIAL", 0}, {"REWARDED", 1}, {"REWARDED_INTER", 2}, {"OPEN_ADS", 3}})
ENGINE_ENUM(Quorvia::GameLoggerAdsState, "GameLoggerAdsState", "Quorvia.GameLoggerAdsState",
            {{"SHOW", 0}, {"COMPLETE", 1}, {"FAIL", 2}})
