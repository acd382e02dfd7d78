/*
 * Lists the designer fields under their content names and reaches the achievement's saved record
 * through the asset's name, so the asset itself holds no player state.
 */
#include "game/achievement/AchievementConfig.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Sprite.h"
#include "game/achievement/AchievementDataBlock.h"

namespace Game {

AchievementData& AchievementConfig::Data() const {
    // The name is the only key, so two assets with the same name would share one record.
    return AchievementDataBlock::Get(GetName());
}

void AchievementConfig::VisitFields(Engine::FieldVisitor& visitor) {
    Asset::VisitFields(visitor);
    Engine::VisitField(visitor, "_icon", _icon);
    Engine::VisitField(visitor, "_title", _title);
    Engine::VisitField(visitor, "_description", _description);
    Engine::VisitField(visitor, "_coinReward", _coinReward);
    Engine::VisitField(visitor, "_type", _type);
    Engine::VisitField(visitor, "_progressGoal", _progressGoal);
}

} // namespace Game
