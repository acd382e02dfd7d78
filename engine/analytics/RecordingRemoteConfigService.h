#pragma once
// A remote-configuration service that records its calls, for tests and headless runs. Each
// asynchronous call completes from a real worker thread with the outcome chosen for it; a completed
// fetch activates the chosen values, a failed one activates nothing.
#include <mutex>
#include <thread>

#include "engine/analytics/IRemoteConfigService.h"
#include "engine/analytics/WorkerGroup.h"

namespace Engine {

struct RecordedRemoteConfigCall {
    // "SetConfigSettings", "SetDefaults" or "FetchAndActivate".
    std::string Name;
    std::thread::id Thread;
};

class RecordingRemoteConfigService final : public IRemoteConfigService {
public:
    // The values a completed fetch activates (key -> text).
    void SetFetchedValues(std::map<std::string, std::string> values);
    // The outcome each call reports (Completed at first).
    void SetSettingsOutcome(RemoteConfigOutcome outcome);
    void SetDefaultsOutcome(RemoteConfigOutcome outcome);
    void SetFetchOutcome(RemoteConfigOutcome outcome);
    // When false, Keys() answers none (a service without a key list).
    void SetHasKeyList(bool hasKeyList);

    // As IRemoteConfigService documents them.
    void SetConfigSettings(RemoteConfigSettings settings, Completion onComplete) override;
    void SetDefaults(std::map<std::string, std::string> defaults, Completion onComplete) override;
    void FetchAndActivate(Completion onComplete) override;
    std::optional<std::vector<std::string>> Keys() const override;
    RemoteConfigValue GetValue(std::string_view key) const override;

    // The calls in the order they were made, with the calling thread.
    std::vector<RecordedRemoteConfigCall> Calls() const;
    RemoteConfigSettings Settings() const;
    std::map<std::string, std::string> Defaults() const;
    // Joins every worker started so far, and those they started.
    void WaitIdle() { _workers.WaitIdle(); }

private:
    void Complete(RemoteConfigOutcome outcome, Completion onComplete);

    mutable std::mutex _mutex;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _activated;
    std::map<std::string, std::string> _defaults;
    RemoteConfigSettings _settings;
    RemoteConfigOutcome _settingsOutcome = RemoteConfigOutcome::Completed;
    RemoteConfigOutcome _defaultsOutcome = RemoteConfigOutcome::Completed;
    RemoteConfigOutcome _fetchOutcome = RemoteConfigOutcome::Completed;
    bool _hasKeyList = true;
    std::vector<RecordedRemoteConfigCall> _calls;
    WorkerGroup _workers;
};

} // namespace Engine
