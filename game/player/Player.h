#pragma once
// The player of a gameplay scene (a scene singleton, not kept across scenes): its hearts, what a
// hurt costs, the hand-off to the mini-games and the HUD. A hurt with the teacher on the map turns
// the camera to the teacher and starts a mini-game with game time paused, whose loss costs a heart
// and whose win pays coins; without the teacher (or with mini-games off) a hurt costs a heart at
// once. Every loss at or below zero hearts posts EventResult(PlayerOutOfHeart); a revive refills.
// Content fields: "_character", "_guiTemplate" (the HUD, a PlayerGui at its root),
// "_canPlayMiniGame" (true).
#include "engine/core/Handle.h"
#include "framework/core/ScriptSingleton.h"
#include "framework/data/DataValue.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
} // namespace Engine

namespace Game {

class Character;
class DamageInfo;
class EventBossCutsceneEnd;
class EventBossCutsceneStart;
class EventMiniGameCompleted;
class EventResultRevive;
class PlayerCamera;
class PlayerGui;
class PlayerTrajectory;

class Player final : public VxFramework::ScriptSingleton<Player> {
    ENGINE_OBJECT_TYPE(Player, "Game.Player", VxFramework::ScriptSingleton<Player>)
public:
    // The player's character; null when not set.
    Game::Character* Character() const { return _character.Get(); }
    // The hearts left (may fall below 0); the HUD listens to its change event. Never saved.
    VxFramework::DataValue<int>& HeartCount() { return _heartCount; }
    const VxFramework::DataValue<int>& HeartCount() const { return _heartCount; }
    // The HUD made at creation; null without a template or a view container.
    PlayerGui* Gui() const { return _gui.Get(); }
    // Whether a hurt in the teacher's presence starts a mini-game.
    bool CanPlayMiniGame() const { return _canPlayMiniGame; }

    // Takes one heart; at or below zero posts EventResult(PlayerOutOfHeart), then shakes the camera.
    void MinusHeart();

    // For players assembled in code, before the object's creation callbacks run.
    void Setup(Game::Character* character, Engine::SceneObject* guiTemplate, bool canPlayMiniGame);

    int ExecutionOrder() const override { return 0; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    bool PersistAcrossScenes() const override { return false; }
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    void InitGui();
    void SetHudVisible(bool visible);
    void Character_EventDamaged(const DamageInfo* info);
    void OnMiniGameCompleted(const EventMiniGameCompleted* event);
    void OnResultRevive(const EventResultRevive* event);
    void OnBossCutsceneStart(const EventBossCutsceneStart* event);
    void OnBossCutsceneEnd(const EventBossCutsceneEnd* event);

    Engine::Handle<Game::Character> _character;
    Engine::Handle<Engine::TemplateAsset> _guiTemplate;
    Engine::Handle<Engine::SceneObject> _guiTemplateObject;
    bool _canPlayMiniGame = true;

    VxFramework::DataValue<int> _heartCount;
    Engine::Handle<PlayerGui> _gui;
    Engine::Handle<PlayerCamera> _camera;
    Engine::Handle<PlayerTrajectory> _trajectory;
};

} // namespace Game
