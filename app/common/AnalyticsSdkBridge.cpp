/*
 * Turns the game's analytics values and play states into the publisher SDK's types and passes them
 * to its static log functions. Both log methods build a fresh key-value list per call; a play log
 * also has its state translated first.
 */
#include "app/common/AnalyticsSdkBridge.h"

#include <stdexcept>
#include <string>

#include "publisher_sdk/core/QuorviaSdk.h"

namespace App {

namespace {

Quorvia::LogKeyValues ToKeyValues(const Game::AnalyticsPairs& pairs) {
    Quorvia::LogKeyValues values;
    values.reserve(pairs.size());
    for (const Game::AnalyticsValue& pair : pairs) {
        // The generic lambda is compiled for each alternative of the variant, so a value is
        // appended in its own type and in the order given.
        std::visit([&values](const auto& value) { values.emplace_back(value); }, pair);
    }
    return values;
}

Quorvia::GameLoggerLevelPlayState ToSdkState(Game::AnalyticsPlayState state) {
    switch (state) {
    case Game::AnalyticsPlayState::Play:
        return Quorvia::GameLoggerLevelPlayState::PLAY;
    case Game::AnalyticsPlayState::Win:
        return Quorvia::GameLoggerLevelPlayState::WIN;
    case Game::AnalyticsPlayState::Lose:
        return Quorvia::GameLoggerLevelPlayState::LOSE;
    }
    // Reached only by a value outside the three cases, such as a cast integer; nothing is logged
    // then.
    throw std::invalid_argument("unknown play state " + std::to_string(static_cast<int>(state)));
}

} // namespace

void AnalyticsSdkBridge::LogEvent(std::string_view eventName, const Game::AnalyticsPairs& pairs) {
    Quorvia::QuorviaSdk::LogEvent(eventName, ToKeyValues(pairs));
}

void AnalyticsSdkBridge::LogPlay(Game::AnalyticsPlayState state, const Game::AnalyticsPairs& pairs) {
    Quorvia::QuorviaSdk::LogPlay(ToSdkState(state), ToKeyValues(pairs));
}

} // namespace App
