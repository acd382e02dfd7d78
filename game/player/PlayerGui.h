#pragma once
// The root of the player's HUD: hidden while the rage boss transforms and from a result until a
// revive. Its widgets are reached through Control.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Game {

class EventBossRageTransformEnd;
class EventBossRageTransformStart;
class EventResultRevive;
class EventResultStarted;
class PlayerGuiControl;

class PlayerGui final : public Engine::Component {
    ENGINE_OBJECT_TYPE(PlayerGui, "Game.PlayerGui", Engine::Component)
public:
    // The widgets on the same object, looked up on first need; null when missing.
    PlayerGuiControl* Control();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnBossRageTransformStart(const EventBossRageTransformStart* event);
    void OnBossRageTransformEnd(const EventBossRageTransformEnd* event);
    void OnResultStarted(const EventResultStarted* event);
    void OnResultRevive(const EventResultRevive* event);

    Engine::Handle<PlayerGuiControl> _control;
};

} // namespace Game
