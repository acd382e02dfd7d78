#pragma once
// The logging fixture with a scripted mediation service current, the wall clock deterministic and
// advertisement units configured ("inter", "rewarded", "banner", "appopen", "mrec"). StartAds runs
// the SDK start-up with the advertisement step and completes the mediation service's start; the
// clocks are then set by hand: game time, and the wall-clock seconds since the first launch.
#include <string>
#include <vector>

#include "engine/ads/AdsService.h"
#include "engine/ads/ScriptedAdsService.h"
#include "engine/time/Time.h"
#include "publisher_sdk/ads/AdsStartup.h"
#include "publisher_sdk/ads/QuorviaAdsSdk.h"
#include "publisher_sdk/analytics/RemoteConfig.h"
#include "tests/publisher_sdk/logging/LoggingFixture.h"

class AdsFixture : public LoggingFixture {
protected:
    static constexpr const char* s_units =
        R"("_maxInterstitial": "inter", "_maxRewarded": "rewarded", "_maxBanner": "banner",)"
        R"( "_maxAppOpen": "appopen", "_maxMREC": "mrec")";

    AdsFixture() {
        Engine::Time::SetDeterministicClock(true);
        Engine::AdsService::SetCurrent(&_ads);
        WriteConfig(s_units);
    }
    ~AdsFixture() override {
        _world.reset();
        Engine::AdsService::SetCurrent(nullptr);
        Engine::Time::SetDeterministicClock(false);
    }

    // The SDK configuration asset with the event-log and attribution tokens and these fields.
    void WriteConfig(const std::string& fields) {
        WriteContent(
            "QuorviaSdk/Quorvia.QuorviaConfig",
            R"({"type": "Quorvia.QuorviaConfig", "fields": {"_appToken": "T", "_attributionAppToken": "A")" +
                (fields.empty() ? std::string() : ", " + fields) + "}}");
    }

    // The start-up with the advertisement step; the mediation service's start completes.
    void StartAds() {
        Quorvia::InstallAdsStartup();
        StartSdk();
        _ads.CompleteInitialize();
        // The start-up's load of the remote values is in; tests set their own from here on.
        Quorvia::RemoteConfig::SetCONFIG(Remote({}));
    }

    // A decoded remote configuration of these values.
    static Quorvia::RemoteConfig Remote(const std::map<std::string, std::string>& values) {
        Quorvia::RemoteConfig config = Quorvia::RemoteConfig::FromValues(values);
        config.DecodeData();
        return config;
    }

    // Game time in seconds, and whole wall-clock seconds since the first launch (the unscaled clock
    // moves with it, so that each call is past the log's throttle).
    void SetClocks(float gameTime, double sinceFirstOpen) {
        GetWorld().GetTime().TimeSinceStart = gameTime;
        GetWorld().GetTime().UnscaledTimeSinceStart = sinceFirstOpen + 0.5;
    }

    // The advertisement lines sent so far, each "TYPE STATE placement".
    std::vector<std::string> AdsLines() const {
        std::vector<std::string> lines;
        for (const std::string& sent : Sent()) {
            if (sent.rfind("log_ads?", 0) != 0) {
                continue;
            }
            const auto value = [&sent](const std::string& key) {
                const std::size_t at = sent.find(key + "=");
                const std::size_t from = at + key.size() + 1;
                return sent.substr(from, sent.find('&', from) - from);
            };
            lines.push_back(value("type") + " " + value("state") + " " + value("placement"));
        }
        return lines;
    }

    // Raises the Hidden callback of a full-screen unit.
    void Close(Engine::AdsFormat format, const std::string& unit) {
        _ads.Callbacks().Of(format).Hidden.Raise(unit, Engine::ScriptedAdsService::InfoOf(format, unit));
    }

    Engine::ScriptedAdsService _ads;
};
