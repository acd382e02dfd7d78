#pragma once
// The analytics fixture with the SDK started over an event-log client whose transport never answers,
// so every event waits in the client's queue where its request address can be read. One second of
// unscaled time has passed when a test begins.
#include <memory>
#include <string>
#include <vector>

#include "engine/http/IHttpClient.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "publisher_sdk/analytics/AnalyticsStartup.h"
#include "publisher_sdk/core/QuorviaSdk.h"
#include "publisher_sdk/eventlog/EventLogStartup.h"
#include "publisher_sdk/eventlog/QuorviaLog.h"
#include "tests/publisher_sdk/analytics/AnalyticsFixture.h"

class SilentHttpClient final : public Engine::IHttpClient {
public:
    void Get(Engine::HttpRequest request, Engine::HttpCompletion /*done*/) override { (void)request; }
};

class LoggingFixture : public AnalyticsFixture {
protected:
    LoggingFixture() {
        WriteContent(
            "QuorviaSdk/Quorvia.QuorviaConfig",
            R"({"type": "Quorvia.QuorviaConfig", "fields": {"_appToken": "T", "_attributionAppToken": "A"}})");
        Quorvia::QuorviaLogSettings settings;
        settings.HttpClientFactory = [](Engine::World&) { return std::make_shared<SilentHttpClient>(); };
        Quorvia::QuorviaLog::SetSettings(settings);
    }
    ~LoggingFixture() override {
        _world.reset();
        Quorvia::QuorviaLog::SetSettings({});
    }

    // Runs the SDK start-up with the event log and analytics, and lets the analytics chain settle.
    void StartSdk() {
        Quorvia::InstallEventLogStartup();
        Quorvia::InstallAnalyticsStartup();
        Quorvia::QuorviaSdk::InitOnStartup();
        WaitForWorkers();
        Step(1, 1.0f);
    }

    // The events sent so far, each as "<event>?<query>" (the address after the client's id).
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        const Quorvia::QuorviaLog* log = Quorvia::QuorviaLog::Instance();
        if (log == nullptr) {
            return sent;
        }
        const std::string prefix = "/log/T/" + log->ClientId() + "/";
        for (const Quorvia::UrlEntry& entry : log->PendingRequests()) {
            const std::size_t at = entry.url.find(prefix);
            sent.push_back(at == std::string::npos ? entry.url : entry.url.substr(at + prefix.size()));
        }
        return sent;
    }

    // The names of the analytics events other than the login.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (const Engine::RecordedAnalyticsEvent& event : _analytics.Events()) {
            if (!event.IsLogin) {
                names.push_back(event.Name);
            }
        }
        return names;
    }

    static std::int32_t StoredCountPlay() {
        return Engine::Preferences::Store().GetInt(Quorvia::QuorviaSdk::s_prefCountPlay, -1);
    }
};
