/*
 * Keeps two key-to-text maps, the defaults and the activated values, and answers reads from both
 * through RemoteConfigLookup. Setting settings or defaults takes effect before the call returns
 * and only the completion is left to a worker; a fetch does its file reading and parsing on the
 * worker. One mutex guards the settings and both maps. Completions run outside that mutex, so they
 * may call back into the service.
 */
#include "engine/analytics/LocalRemoteConfigService.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/analytics/RemoteConfigLookup.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"

namespace Engine {

void LocalRemoteConfigService::SetConfigSettings(RemoteConfigSettings settings, Completion onComplete) {
    {
        std::lock_guard lock(_mutex);
        _settings = settings;
    }
    _workers.Run([onComplete = std::move(onComplete)] { onComplete(RemoteConfigOutcome::Completed); });
}

void LocalRemoteConfigService::SetDefaults(std::map<std::string, std::string> defaults,
                                           Completion onComplete) {
    {
        std::lock_guard lock(_mutex);
        _defaults = std::move(defaults);
    }
    _workers.Run([onComplete = std::move(onComplete)] { onComplete(RemoteConfigOutcome::Completed); });
}

// A failed fetch leaves the previously activated values in place. The worker uses members through
// this, which holds because _workers is declared last and so is destroyed, joining its threads,
// before the maps and the mutex.
void LocalRemoteConfigService::FetchAndActivate(Completion onComplete) {
    // The path is read here, on the calling thread, where the application's folders may be read.
    _workers.Run([this, file = OverrideFile(), onComplete = std::move(onComplete)] {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            Log::Warning("Remote config: no override file " + file + "; nothing fetched");
            onComplete(RemoteConfigOutcome::Faulted);
            return;
        }
        // An empty file gives an empty text, which the parser rejects, so it ends as Faulted like
        // other malformed input.
        std::ostringstream text;
        text << stream.rdbuf();
        std::map<std::string, std::string> values;
        try {
            values = ParseValues(text.str());
        } catch (const nlohmann::json::exception& error) {
            Log::Error("Remote config: the override file " + file + " is not a JSON object: " + error.what());
            onComplete(RemoteConfigOutcome::Faulted);
            return;
        }
        {
            // The new map replaces the old one whole, so a key gone from the file falls back to
            // its default. Parsing is done before the lock is taken, so readers wait only for the
            // move.
            std::lock_guard lock(_mutex);
            _activated = std::move(values);
        }
        onComplete(RemoteConfigOutcome::Completed);
    });
}

std::optional<std::vector<std::string>> LocalRemoteConfigService::Keys() const {
    std::lock_guard lock(_mutex);
    return RemoteConfigLookup::Keys(_defaults, _activated);
}

RemoteConfigValue LocalRemoteConfigService::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return RemoteConfigLookup::Find(_defaults, _activated, key);
}

RemoteConfigSettings LocalRemoteConfigService::Settings() const {
    std::lock_guard lock(_mutex);
    return _settings;
}

std::map<std::string, std::string> LocalRemoteConfigService::ParseValues(const std::string& jsonText) {
    const nlohmann::json json = nlohmann::json::parse(jsonText);
    if (!json.is_object()) {
        // Thrown as a JSON library exception so that the one catch in FetchAndActivate covers both
        // bad syntax and a valid text that is not an object, such as [1, 2].
        throw nlohmann::json::type_error::create(302, "the remote values must be one JSON object", &json);
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        // {"a": "x", "b": 5, "c": [1]} gives the texts x, 5 and [1]; dump() on a string would keep
        // its quotes.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

std::string LocalRemoteConfigService::OverrideFile() const {
    if (_overrideFile) {
        return *_overrideFile;
    }
    return (std::filesystem::path(Application::PersistentDataPath()) / s_overrideFileName).string();
}

} // namespace Engine
