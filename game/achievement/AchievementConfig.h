#pragma once
// One designer-made achievement: picture, texts, coin reward, kind and goal. Its persisted record is
// looked up by the asset's name, so the name must stay stable.
// Content: {"type": "Game.AchievementConfig", "fields": {"_icon": {"asset": "sprites/icon_star"},
// "_title": "...", "_description": "...", "_coinReward": 50, "_type": "ItemBanana", "_progressGoal": 5}}.
#include <cstdint>
#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"
#include "game/achievement/AchievementType.h"

namespace Game {

struct AchievementData;

class AchievementConfig final : public Engine::Asset {
    ENGINE_OBJECT_TYPE(AchievementConfig, "Game.AchievementConfig", Engine::Asset)
public:
    AchievementConfig() = default;

    // The picture; may be null.
    Engine::Sprite* Icon() const { return _icon.Get(); }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    // Coins paid when the reward is claimed.
    std::int32_t CoinReward() const { return _coinReward; }
    AchievementType Type() const { return _type; }
    // Progress needed to complete.
    std::int32_t ProgressGoal() const { return _progressGoal; }
    // The persisted record under the asset's name (made on first ask).
    AchievementData& Data() const;

    // For configurations made in code: set the designer fields.
    void SetIcon(Engine::Sprite* icon) { _icon = icon; }
    void SetTexts(std::string title, std::string description) {
        _title = std::move(title);
        _description = std::move(description);
    }
    void SetCoinReward(std::int32_t coins) { _coinReward = coins; }
    void SetType(AchievementType type) { _type = type; }
    void SetProgressGoal(std::int32_t goal) { _progressGoal = goal; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::Sprite> _icon;
    std::string _title;
    std::string _description;
    std::int32_t _coinReward = 0;
    AchievementType _type = AchievementType::ItemUse;
    std::int32_t _progressGoal = 1;
};

} // namespace Game
