#pragma once
// The trigger front of a character's skin animator (always the renderer's current one). The same
// trigger is never sent twice in a row, the previous one is reset before another is set (so a
// pending trigger cannot fire late), and a re-activated character rebinds and replays its last one.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/ExclusiveAnimatorTrigger.h"

namespace Game {

class CharacterRenderer;

class CharacterAnimator final : public Engine::Component {
    ENGINE_OBJECT_TYPE(CharacterAnimator, "Game.CharacterAnimator", Engine::Component)
public:
    static const std::int32_t s_idle01;
    static const std::int32_t s_idle02;
    static const std::int32_t s_hit;
    static const std::int32_t s_laugh;
    static const std::int32_t s_run;
    static const std::int32_t s_stun;
    static const std::int32_t s_itemHold;
    static const std::int32_t s_itemUse;
    static const std::int32_t s_scared;
    static const std::int32_t s_hitStrong;

    // Each sends its trigger ("Idle_01", "Idle_02", "Hit", "Laugh", "Run", "Stun", "Item_Hold",
    // "Item_Use", "Scared", "Hit_Strong") through SetTrigger.
    void PlayIdle01() { SetTrigger(s_idle01); }
    void PlayIdle02() { SetTrigger(s_idle02); }
    void PlayHit() { SetTrigger(s_hit); }
    void PlayLaugh() { SetTrigger(s_laugh); }
    void PlayRun() { SetTrigger(s_run); }
    void PlayStun() { SetTrigger(s_stun); }
    void PlayItemHold() { SetTrigger(s_itemHold); }
    void PlayItemUse() { SetTrigger(s_itemUse); }
    void PlayScared() { SetTrigger(s_scared); }
    void PlayHitStrong() { SetTrigger(s_hitStrong); }

    // Nothing when id is the last trigger sent; otherwise resets the last one and sets id. Without
    // a skin animator the trigger is remembered but reaches nothing.
    void SetTrigger(std::int32_t id);
    // The last trigger sent, if any.
    std::optional<std::int32_t> LastTrigger() const { return _trigger.Last(); }

protected:
    void OnCreated() override;
    void OnActivate() override;

private:
    Engine::Handle<CharacterRenderer> _renderer;
    ExclusiveAnimatorTrigger _trigger;
};

} // namespace Game
