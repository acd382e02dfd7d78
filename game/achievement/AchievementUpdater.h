#pragma once
// Turns one scene's play into achievement progress: the player's accepted teacher hits by item kind,
// the three-kind trio, reaction streaks, and at a win the flawless and fast results. Only items whose
// owner character is the player count. On its first frame it restarts the two per-scene kinds
// (ItemInLevelSpeakerPhoneWhistle, ItemInLevelBanana) and records the game-time start.
//
// The win checks (ItemAllSucceed: as many accepted hits as uses; BossDefeatFast: the result within
// 60 s of game time from the first frame) run in the late frame of the frame the win arrived in,
// with the time taken at the win: the teacher announces its defeat before the deciding hit, which
// must be counted first.
#include <vector>

#include "engine/core/Component.h"
#include "game/common/DamageType.h"
#include "game/item/ItemType.h"

namespace Game {

class EventBossHit;
class EventItemUse;
class EventResultStarted;

class AchievementUpdater final : public Engine::Component {
    ENGINE_OBJECT_TYPE(AchievementUpdater, "Game.AchievementUpdater", Engine::Component)
public:
    // Game seconds from the first frame within which a win counts as fast.
    static constexpr float s_bossDefeatFastDuration = 60.0f;

    // The player's item uses in this scene.
    int UseItemCount() const { return _useItemCount; }
    // The player's accepted teacher hits in this scene.
    int UseItemSucceedCount() const { return _useItemSucceedCount; }
    // The current reaction streak, oldest first.
    const std::vector<DamageType>& DamageTypes() const { return _damageTypes; }

    unsigned FrameCallbacks() const override { return LateFrameCallback; }

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void OnBossHit(const EventBossHit* event);
    void OnItemUse(const EventItemUse* event);
    void OnResultStarted(const EventResultStarted* event);
    void CountReaction(DamageType type);
    void CheckWin(float winTime);

    std::vector<DamageType> _damageTypes;
    std::vector<ItemType> _itemType;
    int _useItemCount = 0;
    int _useItemSucceedCount = 0;
    float _timeStart = 0.0f;
    // Game-time moments of the wins of this frame, checked in its late frame.
    std::vector<float> _pendingWinTimes;
};

} // namespace Game
