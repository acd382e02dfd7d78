/*
 * Records who called what and plays back outcomes chosen beforehand. Each asynchronous call notes
 * its name and thread, copies its outcome under the mutex, then reports it from a worker once the
 * lock is free. Reads go through RemoteConfigLookup over the defaults and the activated values;
 * the values chosen for a fetch stay invisible until a completed fetch copies them across.
 */
#include "engine/analytics/RecordingRemoteConfigService.h"

#include "engine/analytics/RemoteConfigLookup.h"

namespace Engine {

void RecordingRemoteConfigService::SetFetchedValues(std::map<std::string, std::string> values) {
    std::lock_guard lock(_mutex);
    _fetched = std::move(values);
}

void RecordingRemoteConfigService::SetSettingsOutcome(RemoteConfigOutcome outcome) {
    std::lock_guard lock(_mutex);
    _settingsOutcome = outcome;
}

void RecordingRemoteConfigService::SetDefaultsOutcome(RemoteConfigOutcome outcome) {
    std::lock_guard lock(_mutex);
    _defaultsOutcome = outcome;
}

void RecordingRemoteConfigService::SetFetchOutcome(RemoteConfigOutcome outcome) {
    std::lock_guard lock(_mutex);
    _fetchOutcome = outcome;
}

// Affects Keys alone; GetValue still finds values by key when the list is withheld.
void RecordingRemoteConfigService::SetHasKeyList(bool hasKeyList) {
    std::lock_guard lock(_mutex);
    _hasKeyList = hasKeyList;
}

void RecordingRemoteConfigService::SetConfigSettings(RemoteConfigSettings settings, Completion onComplete) {
    RemoteConfigOutcome outcome;
    {
        std::lock_guard lock(_mutex);
        _calls.push_back({"SetConfigSettings", std::this_thread::get_id()});
        // Stored whatever the outcome, so Settings shows what was asked even when the call reports
        // a failure. SetDefaults treats its map the same way.
        _settings = settings;
        outcome = _settingsOutcome;
    }
    Complete(outcome, std::move(onComplete));
}

void RecordingRemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults,
                                               Completion onComplete) {
    RemoteConfigOutcome outcome;
    {
        std::lock_guard lock(_mutex);
        _calls.push_back({"SetDefaults", std::this_thread::get_id()});
        _defaults = std::move(defaults);
        outcome = _defaultsOutcome;
    }
    Complete(outcome, std::move(onComplete));
}

// The outcome is fixed when the call is made, but the values are read when the worker runs, so a
// SetFetchedValues made in between can still be picked up.
void RecordingRemoteConfigService::FetchAndActivate(Completion onComplete) {
    RemoteConfigOutcome outcome;
    {
        std::lock_guard lock(_mutex);
        _calls.push_back({"FetchAndActivate", std::this_thread::get_id()});
        outcome = _fetchOutcome;
    }
    _workers.Run([this, outcome, onComplete = std::move(onComplete)] {
        if (outcome == RemoteConfigOutcome::Completed) {
            std::lock_guard lock(_mutex);
            // Copied rather than moved, so the next fetch can activate the same values again. It
            // happens before onComplete, which can therefore read the new values.
            _activated = _fetched;
        }
        onComplete(outcome);
    });
}

// Shared by the two setters, whose state is already stored; nothing is left for the worker but the
// report.
void RecordingRemoteConfigService::Complete(RemoteConfigOutcome outcome, Completion onComplete) {
    _workers.Run([outcome, onComplete = std::move(onComplete)] { onComplete(outcome); });
}

std::optional<std::vector<std::string>> RecordingRemoteConfigService::Keys() const {
    std::lock_guard lock(_mutex);
    if (!_hasKeyList) {
        return std::nullopt;
    }
    return RemoteConfigLookup::Keys(_defaults, _activated);
}

RemoteConfigValue RecordingRemoteConfigService::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return RemoteConfigLookup::Find(_defaults, _activated, key);
}

std::vector<RecordedRemoteConfigCall> RecordingRemoteConfigService::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

RemoteConfigSettings RecordingRemoteConfigService::Settings() const {
    std::lock_guard lock(_mutex);
    return _settings;
}

std::map<std::string, std::string> RecordingRemoteConfigService::Defaults() const {
    std::lock_guard lock(_mutex);
    return _defaults;
}

} // namespace Engine
