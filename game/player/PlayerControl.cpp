/*
 * Tick polls the input actions and passes them to sibling components looked up once in OnCreated,
 * while the use and music HUD buttons arrive separately as pointer-down callbacks bound in
 * OnBegin. Both routes end in the same calls, UseItem and KillMusicNote. The HUD is reached afresh
 * through Player, Gui and Control whenever it is needed, and a missing link skips only that part.
 * OnCreated records the authored look gains first, because ApplySensitivity multiplies those and
 * not the camera's current gains.
 */
#include "game/player/PlayerControl.h"

#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/log/Log.h"
#include "framework/core/StaticBus.h"
#include "game/boss/Boss.h"
#include "game/character/Character.h"
#include "game/character/CharacterItemContainer.h"
#include "game/common/ControlGuiButton.h"
#include "game/common/EventMapConstructed.h"
#include "game/item/ItemPickupable.h"
#include "game/player/Player.h"
#include "game/player/PlayerGui.h"
#include "game/player/PlayerGuiControl.h"
#include "game/player/PlayerItemHandler.h"
#include "game/player/PlayerItemPickUp.h"
#include "game/player/PlayerMovement.h"
#include "game/settings/SettingsDataBlock.h"

namespace Game {

namespace {

// The order matters: OnCreated fills _lookDefaultGain in this order and ApplySensitivity pairs the
// two by index, so entry 0 is horizontal and entry 1 vertical.
constexpr Engine::PovAxis kLookAxes[] = {Engine::PovAxis::Horizontal, Engine::PovAxis::Vertical};

// Acts only when the object's own flag differs, so Tick can call it every frame without repeating
// SetActive. Null is ignored, which lets callers pass unset widgets.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object != nullptr && object->IsActiveSelf() != active) {
        object->SetActive(active);
    }
}

} // namespace

// A controller first set after OnCreated would have no recorded gains, so ApplySensitivity would
// loop over nothing and leave it alone.
void PlayerControl::Setup(Engine::InputActionAsset* inputActions, Engine::VirtualCamera* lookController,
                          bool canKillMusicNote) {
    _inputActions = inputActions;
    _lookController = lookController;
    _canKillMusicNote = canKillMusicNote;
}

void PlayerControl::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_inputActions", _inputActions);
    Engine::VisitField(visitor, "_inputUseItem", _inputUseItem);
    Engine::VisitField(visitor, "_inputMove", _inputMove);
    Engine::VisitField(visitor, "_inputJump", _inputJump);
    Engine::VisitField(visitor, "_inputPickUp", _inputPickUp);
    Engine::VisitField(visitor, "_inputMusic", _inputMusic);
    Engine::VisitField(visitor, "_lookController", _lookController);
    Engine::VisitField(visitor, "_canKillMusicNote", _canKillMusicNote);
}

void PlayerControl::OnCreated() {
    ScriptBase::OnCreated();
    Engine::SceneObject& object = GetSceneObject();
    _player = object.GetComponent<Player>();
    _movement = object.GetComponent<PlayerMovement>();
    _itemHandler = object.GetComponent<PlayerItemHandler>();
    _itemPickUp = object.GetComponent<PlayerItemPickUp>();
    _lookDefaultGain.clear();
    // Must come before the first ApplySensitivity below, or the scaled gains would be recorded as
    // the authored ones.
    if (Engine::VirtualCamera* look = _lookController.Get()) {
        for (Engine::PovAxis axis : kLookAxes) {
            _lookDefaultGain.push_back(look->GetAxisGain(axis));
        }
    }
    _sensitivity = SettingsDataBlock::Sensitivity();
    // The saved value is applied directly, without waiting for a change event.
    ApplySensitivity(_sensitivity->GetValue());
    _sensitivity->EventValueChanged.Add(
        Engine::Delegate<float>::Bind<&PlayerControl::Sensitivity_EventValueChanged>(this));
    VxFramework::StaticBus<EventMapConstructed>::Subscribe<&PlayerControl::OnMapConstructed>(this);
}

void PlayerControl::OnBegin() {
    ScriptBase::OnBegin();
    Player* player = _player.Get();
    PlayerGui* gui = player != nullptr ? player->Gui() : nullptr;
    PlayerGuiControl* control = gui != nullptr ? gui->Control() : nullptr;
    // Without a HUD nothing is shown or bound here, but Tick still serves the input actions.
    if (control == nullptr) {
        return;
    }
    const bool canMove = _movement.IsAlive();
    SetActive(control->ObjMovement(), canMove);
    SetActive(control->ObjJump(), canMove);
    // Only the starting state: from then on Tick shows the button just while there is an item to
    // pick up.
    SetActive(control->ObjPickUp(), _itemPickUp.IsAlive());
    // Runs here and again in OnMapConstructed, since Boss::Instance may still be null at begin.
    UpdateMusicWidget();
    if (ControlGuiButton* use = control->ObjUse()) {
        use->EventPointerDown().Add(
            Engine::Delegate<>::Bind<&PlayerControl::UseButton_EventPointerDown>(this));
    }
    if (ControlGuiButton* music = control->ObjMusic()) {
        music->EventPointerDown().Add(
            Engine::Delegate<>::Bind<&PlayerControl::MusicButton_EventPointerDown>(this));
    }
}

void PlayerControl::OnMapConstructed(const EventMapConstructed*) {
    UpdateMusicWidget();
}

void PlayerControl::UpdateMusicWidget() {
    Player* player = _player.Get();
    PlayerGui* gui = player != nullptr ? player->Gui() : nullptr;
    PlayerGuiControl* control = gui != nullptr ? gui->Control() : nullptr;
    ControlGuiButton* music = control != nullptr ? control->ObjMusic() : nullptr;
    if (music == nullptr) {
        return;
    }
    const Boss* teacher = Boss::Instance();
    // With _canKillMusicNote set the button shows whatever the boss is; otherwise it needs a boss
    // whose IsMusic is true, and no boss means hidden.
    SetActive(&music->GetSceneObject(), _canKillMusicNote || (teacher != nullptr && teacher->IsMusic()));
}

void PlayerControl::OnDestroyed() {
    VxFramework::StaticBus<EventMapConstructed>::Unsubscribe<&PlayerControl::OnMapConstructed>(this);
    // The setting is shared and can outlive this component, so the listener has to go. Remove gets
    // a delegate rebuilt from the same method and object as the one added; the pointer is null if
    // OnCreated never ran.
    if (_sensitivity) {
        _sensitivity->EventValueChanged.Remove(
            Engine::Delegate<float>::Bind<&PlayerControl::Sensitivity_EventValueChanged>(this));
    }
}

void PlayerControl::Tick() {
    ScriptBase::Tick();
    if (PlayerMovement* movement = _movement.Get()) {
        // Movement gets the current reading every frame, while jump answers only to the press:
        // holding it for 30 frames gives one Jump call.
        if (const Engine::InputAction* move = FindAction(_inputMove)) {
            movement->Move(move->ReadVector2());
        }
        if (Fired(FindAction(_inputJump))) {
            movement->Jump();
        }
    }
    Player* player = _player.Get();
    Character* character = player != nullptr ? player->Character() : nullptr;
    PlayerGui* gui = player != nullptr ? player->Gui() : nullptr;
    PlayerGuiControl* control = gui != nullptr ? gui->Control() : nullptr;
    if (control != nullptr && control->ObjUse() != nullptr) {
        const CharacterItemContainer* hand = character != nullptr ? character->ItemContainer() : nullptr;
        // A missing character or hand counts as nothing to use and hides the button.
        SetActive(&control->ObjUse()->GetSceneObject(), hand != nullptr && hand->CanUseItem());
    }
    if (PlayerItemPickUp* pickUp = _itemPickUp.Get()) {
        // Read before the pick-up below, so the button reflects an item taken this frame only on
        // the next Tick.
        const ItemPickupable* target = pickUp->CurrentItem();
        if (control != nullptr) {
            SetActive(control->ObjPickUp(), target != nullptr);
            // With a target exactly one of the two icons is wanted; without one they keep their
            // last state, as the button itself is switched off.
            if (target != nullptr) {
                SetActive(control->ObjPickUpAds(), target->IsAds());
                SetActive(control->ObjPickUpNormal(), !target->IsAds());
            }
        }
        if (Fired(FindAction(_inputPickUp))) {
            pickUp->PickUpCurrentItem();
        }
    }
    // A press goes through whether or not the use button is showing; UseItem looks at the hand
    // itself.
    if (Fired(FindAction(_inputUseItem))) {
        if (PlayerItemHandler* handler = _itemHandler.Get()) {
            handler->UseItem();
        }
    }
    if (Fired(FindAction(_inputMusic)) && character != nullptr) {
        character->KillMusicNote();
    }
}

// Looks the action up by name on each call. A missing asset or an empty name gives null, which
// Fired reads as not pressed, so clearing a name in content turns that input off.
const Engine::InputAction* PlayerControl::FindAction(const std::string& name) const {
    const Engine::InputActionAsset* actions = _inputActions.Get();
    return actions != nullptr && !name.empty() ? actions->FindAction(name) : nullptr;
}

void PlayerControl::ApplySensitivity(float sensitivity) {
    Engine::VirtualCamera* look = _lookController.Get();
    if (look == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _lookDefaultGain.size(); ++i) {
        // Scaling the authored gain keeps changes from compounding: a gain of 2.0 becomes 1.0 at
        // sensitivity 0.5 and then 3.0 at 1.5, where scaling the current gain would give 1.5.
        look->SetAxisGain(kLookAxes[i], _lookDefaultGain[i] * sensitivity);
    }
}

void PlayerControl::Sensitivity_EventValueChanged(float sensitivity) {
    ApplySensitivity(sensitivity);
}

void PlayerControl::UseButton_EventPointerDown() {
    if (PlayerItemHandler* handler = _itemHandler.Get()) {
        handler->UseItem();
    }
}

void PlayerControl::MusicButton_EventPointerDown() {
    Player* player = _player.Get();
    if (Character* character = player != nullptr ? player->Character() : nullptr) {
        character->KillMusicNote();
    }
}

bool PlayerControl::Fired(const Engine::InputAction* action) {
    return action != nullptr && action->WasPressedThisFrame();
}

} // namespace Game
