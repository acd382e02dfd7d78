/*
 * Resolves the catalogue's stored handles into a plain pointer list and names the same handle
 * field to the content visitor.
 */
#include "game/achievement/AchievementSos.h"

#include "engine/content/FieldVisitor.h"
#include "game/achievement/AchievementConfig.h"

namespace Game {

std::vector<AchievementConfig*> AchievementSos::Configs() {
    std::vector<AchievementConfig*> configs;
    const AchievementSos* sos = Instance();
    if (sos == nullptr) {
        return configs;
    }
    configs.reserve(sos->_configs.size());
    for (const Engine::Handle<AchievementConfig>& config : sos->_configs) {
        // A handle that resolves to null is skipped, so the result can be shorter than the
        // reserved size.
        if (AchievementConfig* live = config.Get()) {
            configs.push_back(live);
        }
    }
    return configs;
}

void AchievementSos::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_configs", _configs);
}

} // namespace Game
