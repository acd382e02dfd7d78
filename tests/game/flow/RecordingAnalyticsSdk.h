#pragma once
// A recording event log, registered for its lifetime. Each call is journalled as one line: the call,
// then the pairs with texts quoted and ints bare, so the two stay apart:
//     event map_start "map" 1        play WIN "map" 2 "phase" 1
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/flow/AnalyticsSdk.h"

class RecordingAnalyticsSdk final : public Game::IAnalyticsSdk {
public:
    RecordingAnalyticsSdk() { Game::AnalyticsSdk::SetService(this); }
    ~RecordingAnalyticsSdk() override {
        if (Game::AnalyticsSdk::Service() == this) {
            Game::AnalyticsSdk::SetService(nullptr);
        }
    }
    RecordingAnalyticsSdk(const RecordingAnalyticsSdk&) = delete;
    RecordingAnalyticsSdk& operator=(const RecordingAnalyticsSdk&) = delete;

    void LogEvent(std::string_view eventName, const Game::AnalyticsPairs& pairs) override {
        _calls.push_back("event " + std::string(eventName) + Text(pairs));
    }
    void LogPlay(Game::AnalyticsPlayState state, const Game::AnalyticsPairs& pairs) override {
        static constexpr const char* s_states[] = {"PLAY", "WIN", "LOSE"};
        _calls.push_back(std::string("play ") + s_states[static_cast<int>(state)] + Text(pairs));
    }

    const std::vector<std::string>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    static std::string Text(const Game::AnalyticsPairs& pairs) {
        std::string text;
        for (const Game::AnalyticsValue& value : pairs) {
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                text += " " + std::to_string(*number);
            } else {
                text += " \"" + std::get<std::string>(value) + "\"";
            }
        }
        return text;
    }

    std::vector<std::string> _calls;
};
