#pragma once
// The game's analytics port served by the publisher SDK's event logs: pairs and play states pass
// unchanged (ints stay ints, texts stay texts; a state goes as PLAY, WIN or LOSE), and the SDK
// applies its own gates, throttle and appended pairs. Stateless.
#include "game/flow/AnalyticsSdk.h"

namespace App {

class AnalyticsSdkBridge final : public Game::IAnalyticsSdk {
public:
    // QuorviaSdk::LogEvent with the pairs.
    void LogEvent(std::string_view eventName, const Game::AnalyticsPairs& pairs) override;
    // QuorviaSdk::LogPlay with the matching GameLoggerLevelPlayState and the pairs.
    void LogPlay(Game::AnalyticsPlayState state, const Game::AnalyticsPairs& pairs) override;
};

} // namespace App
