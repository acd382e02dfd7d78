#pragma once
// Routes the player's input (keyboard, mouse and the HUD's touch widgets, through one input-action
// asset) to movement, jumping and the hand, shows the HUD widgets that apply, and scales the look
// gains by the saved sensitivity. The music button shows with "_canKillMusicNote", or once the map
// is built when its teacher has the music notes (one gameplay scene serves every map).
// Content fields: "_inputActions" (an InputActionAsset), the action names "_inputUseItem" ("Use"),
// "_inputMove" ("Move"), "_inputJump" ("Jump"), "_inputPickUp" ("PickUp"), "_inputMusic"
// ("Music"), "_lookController" (the first-person virtual camera whose axis gains the look turns
// by), "_canKillMusicNote" (false).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/core/ScriptBase.h"
#include "framework/data/DataValue.h"

namespace Engine {
class InputAction;
class InputActionAsset;
class VirtualCamera;
} // namespace Engine

namespace Game {

class EventMapConstructed;
class Player;
class PlayerItemHandler;
class PlayerItemPickUp;
class PlayerMovement;

class PlayerControl final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(PlayerControl, "Game.PlayerControl", VxFramework::ScriptBase)
public:
    // Each look axis' gain as authored (horizontal, then vertical); empty without a controller.
    const std::vector<float>& LookDefaultGain() const { return _lookDefaultGain; }
    // Whether the music input and button kill the nearest music note.
    bool CanKillMusicNote() const { return _canKillMusicNote; }

    // For players assembled in code, before the object's creation callbacks run.
    void Setup(Engine::InputActionAsset* inputActions, Engine::VirtualCamera* lookController,
               bool canKillMusicNote);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnBegin() override;
    void OnDestroyed() override;
    void Tick() override;

private:
    const Engine::InputAction* FindAction(const std::string& name) const;
    void ApplySensitivity(float sensitivity);
    void Sensitivity_EventValueChanged(float sensitivity);
    void UseButton_EventPointerDown();
    void MusicButton_EventPointerDown();
    void OnMapConstructed(const EventMapConstructed* event);
    void UpdateMusicWidget();
    static bool Fired(const Engine::InputAction* action);

    Engine::Handle<Engine::InputActionAsset> _inputActions;
    std::string _inputUseItem = "Use";
    std::string _inputMove = "Move";
    std::string _inputJump = "Jump";
    std::string _inputPickUp = "PickUp";
    std::string _inputMusic = "Music";
    Engine::Handle<Engine::VirtualCamera> _lookController;
    bool _canKillMusicNote = false;

    Engine::Handle<Player> _player;
    Engine::Handle<PlayerMovement> _movement;
    Engine::Handle<PlayerItemHandler> _itemHandler;
    Engine::Handle<PlayerItemPickUp> _itemPickUp;
    std::vector<float> _lookDefaultGain;
    std::shared_ptr<VxFramework::DataValue<float>> _sensitivity;
};

} // namespace Game
