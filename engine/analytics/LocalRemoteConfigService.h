#pragma once
// The remote-configuration service of a desktop build: a fetch reads the flat JSON object of the
// override file ("remote_config.json" in the persistent-data folder unless another path is given),
// each member's value as text (strings as they stand, other values as their JSON text). A missing or
// unreadable file is a failed fetch (logged), as a phone without a network would see it.
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "engine/analytics/IRemoteConfigService.h"
#include "engine/analytics/WorkerGroup.h"

namespace Engine {

class LocalRemoteConfigService final : public IRemoteConfigService {
public:
    static constexpr const char* s_overrideFileName = "remote_config.json";

    // Reads the override file of the persistent-data folder at each fetch.
    LocalRemoteConfigService() = default;
    // Reads this file at each fetch.
    explicit LocalRemoteConfigService(std::string overrideFile) : _overrideFile(std::move(overrideFile)) {}

    // As IRemoteConfigService documents them.
    void SetConfigSettings(RemoteConfigSettings settings, Completion onComplete) override;
    void SetDefaults(std::map<std::string, std::string> defaults, Completion onComplete) override;
    void FetchAndActivate(Completion onComplete) override;
    std::optional<std::vector<std::string>> Keys() const override;
    RemoteConfigValue GetValue(std::string_view key) const override;

    // The settings last applied.
    RemoteConfigSettings Settings() const;
    // Joins the workers of the calls made so far (tests, shutdown).
    void WaitIdle() { _workers.WaitIdle(); }

    // The values of a flat JSON object as texts; throws nlohmann::json::exception for another text.
    static std::map<std::string, std::string> ParseValues(const std::string& jsonText);

private:
    std::string OverrideFile() const;

    std::optional<std::string> _overrideFile;
    mutable std::mutex _mutex;
    RemoteConfigSettings _settings;
    std::map<std::string, std::string> _defaults;
    std::map<std::string, std::string> _activated;
    WorkerGroup _workers;
};

} // namespace Engine
