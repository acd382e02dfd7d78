#pragma once
// The achievement catalogue, in display order. Content field "_configs" (AchievementConfig assets).
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace Game {

class AchievementConfig;

class AchievementSos final : public VxFramework::ConfigAssetSingleton<AchievementSos> {
    ENGINE_OBJECT_TYPE(AchievementSos, "Game.AchievementSos",
                       VxFramework::ConfigAssetSingleton<AchievementSos>)
public:
    // The catalogue's achievements in display order, unset entries left out; empty when the catalogue
    // is missing (logged by the singleton).
    static std::vector<AchievementConfig*> Configs();

    // For catalogues made in code.
    void SetConfigs(std::vector<Engine::Handle<AchievementConfig>> configs) { _configs = std::move(configs); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    std::vector<Engine::Handle<AchievementConfig>> _configs;
};

} // namespace Game
