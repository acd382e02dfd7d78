#pragma once
// The phase-1 bot director. Every BotUseItemInterval seconds of the current map (game time; the
// timer stands still while there is no teacher, while the teacher reacts or attacks, and while the
// director is disabled, as it is during the teacher's cutscenes) one bot, drawn uniformly among the
// bots under this object that are not in Basketball, is told to use an item. When no bot is
// eligible the timer is kept, so the next frame tries again. Every accepted hit on the teacher makes
// each of these bots laugh. The bus listeners stay while the director is disabled.
#include <vector>

#include "engine/core/Handle.h"
#include "game/boss/Boss.h"
#include "game/bot/BotLogic.h"

namespace Game {

class Bot;
class EventBossCutsceneEnd;
class EventBossCutsceneStart;
class EventBossHit;

class BotLogicPhase01 final : public BotLogic {
    ENGINE_OBJECT_TYPE(BotLogicPhase01, "Game.BotLogicPhase01", BotLogic)
public:
    // The interval used when the map catalogue cannot give one, in seconds.
    static constexpr float DefaultUseItemInterval = 15.0f;

    // True for the teacher states that hold the timer: Hit, Attack, Stun, Slipping, AttackCutscene.
    static bool IsTimerHeldBy(Boss::State state);

    // The bots gathered on the first frame (active ones on this object and below).
    const std::vector<Engine::Handle<Bot>>& Bots() const { return _bots; }
    // Seconds gathered toward the next order.
    float Time() const { return _time; }

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;
    void Tick() override;

private:
    static float UseItemInterval();
    void EventBossHit_Posted(const EventBossHit* event);
    void EventBossCutsceneStart_Posted(const EventBossCutsceneStart* event);
    void EventBossCutsceneEnd_Posted(const EventBossCutsceneEnd* event);

    std::vector<Engine::Handle<Bot>> _bots;
    float _time = 0.0f;
};

} // namespace Game
