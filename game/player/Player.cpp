/*
 * Turns damage to the character into its cost. A hurt either takes a heart at once or goes through
 * the camera focus into a mini-game, whose result comes back over the static bus to resume time
 * and then pay coins or take the heart. Hearts live in one observable that losses lower and a
 * revive refills. Bus subscriptions last while the player is active, whereas the damage listener
 * lasts from creation to destruction.
 */
#include "game/player/Player.h"

#include "engine/camera_rig/ImpulseSource.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "framework/core/StaticBus.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "framework/view/ViewHelper.h"
#include "game/boss/Boss.h"
#include "game/character/Character.h"
#include "game/common/EventBossCutsceneEnd.h"
#include "game/common/EventBossCutsceneStart.h"
#include "game/common/EventMiniGameCompleted.h"
#include "game/common/EventResult.h"
#include "game/common/EventResultRevive.h"
#include "game/common/GameTimeScale.h"
#include "game/minigame/MiniGameHelper.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerGui.h"
#include "game/player/PlayerSos.h"
#include "game/player/PlayerTrajectory.h"
#include "game/price/PriceType.h"
#include "game/price/PriceTypeExtension.h"

namespace Game {

void Player::MinusHeart() {
    // There is no clamp: from 1 heart the count goes to 0 and posts the result, and a further loss
    // goes to -1 and posts it again.
    _heartCount.SetValue(_heartCount.GetValue() - 1);
    if (_heartCount.GetValue() <= 0) {
        VxFramework::StaticBus<EventResult>::Post(EventResult(ResultType::PlayerOutOfHeart));
    }
    if (auto* impulse = GetSceneObject().GetComponent<Engine::ImpulseSource>()) {
        impulse->GenerateImpulse();
    }
}

void Player::Setup(Game::Character* character, Engine::SceneObject* guiTemplate, bool canPlayMiniGame) {
    _character = character;
    // Clears the asset handle so that InitGui passes on the object template alone. OnCreated reads
    // these fields to make the HUD and hook the character, so values set after it would miss both.
    _guiTemplate = nullptr;
    _guiTemplateObject = guiTemplate;
    _canPlayMiniGame = canPlayMiniGame;
}

void Player::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_character", _character);
    Engine::VisitField(visitor, "_guiTemplate", _guiTemplate);
    Engine::VisitField(visitor, "_canPlayMiniGame", _canPlayMiniGame);
}

void Player::OnCreated() {
    ScriptSingleton::OnCreated();
    InitGui();
    _camera = GetSceneObject().GetComponent<PlayerCamera>();
    _trajectory = GetSceneObject().GetComponent<PlayerTrajectory>();
    if (Game::Character* character = _character.Get()) {
        character->EventDamaged.Add(
            Engine::Delegate<const DamageInfo*>::Bind<&Player::Character_EventDamaged>(this));
    } else {
        Engine::Log::Error("the player '" + GetSceneObject().GetName() + "' has no character");
    }
    _heartCount = VxFramework::DataValue<int>(PlayerSos::HeartCount());
}

void Player::OnActivate() {
    ScriptSingleton::OnActivate();
    // Each subscription here needs its match in OnDeactivate, or the bus would keep calling a
    // player that is inactive or gone.
    VxFramework::StaticBus<EventMiniGameCompleted>::Subscribe<&Player::OnMiniGameCompleted>(this);
    VxFramework::StaticBus<EventResultRevive>::Subscribe<&Player::OnResultRevive>(this);
    VxFramework::StaticBus<EventBossCutsceneStart>::Subscribe<&Player::OnBossCutsceneStart>(this);
    VxFramework::StaticBus<EventBossCutsceneEnd>::Subscribe<&Player::OnBossCutsceneEnd>(this);
}

void Player::OnDeactivate() {
    ScriptSingleton::OnDeactivate();
    VxFramework::StaticBus<EventMiniGameCompleted>::Unsubscribe<&Player::OnMiniGameCompleted>(this);
    VxFramework::StaticBus<EventResultRevive>::Unsubscribe<&Player::OnResultRevive>(this);
    VxFramework::StaticBus<EventBossCutsceneStart>::Unsubscribe<&Player::OnBossCutsceneStart>(this);
    VxFramework::StaticBus<EventBossCutsceneEnd>::Unsubscribe<&Player::OnBossCutsceneEnd>(this);
}

void Player::OnDestroyed() {
    if (Game::Character* character = _character.Get()) {
        // Binds the same method and object as OnCreated did, which identifies the listener to
        // remove. Without this a character that outlives the player would call into a destroyed
        // object.
        character->EventDamaged.Remove(
            Engine::Delegate<const DamageInfo*>::Bind<&Player::Character_EventDamaged>(this));
    }
    ScriptSingleton::OnDestroyed();
}

void Player::InitGui() {
    Engine::SceneObject* created = VxFramework::ViewHelper::CreateHud(
        _guiTemplate.Get(), _guiTemplateObject.Get(), "the player '" + GetSceneObject().GetName() + "'");
    // _gui stays empty in this case; SetHudVisible checks for that, so the player works without a
    // HUD.
    if (created == nullptr) {
        return;
    }
    Engine::SceneObject& gui = *created;
    _gui = gui.GetComponent<PlayerGui>();
    if (!_gui) {
        Engine::Log::Error("the player's HUD template '" + gui.GetName() + "' has no PlayerGui at its root");
    }
}

// Hides or shows the HUD and the trajectory preview together, skipping whichever is absent.
void Player::SetHudVisible(bool visible) {
    if (PlayerGui* gui = _gui.Get()) {
        gui->GetSceneObject().SetActive(visible);
    }
    if (PlayerTrajectory* trajectory = _trajectory.Get()) {
        trajectory->SetPreviewEnabled(visible);
    }
}

void Player::Character_EventDamaged(const DamageInfo*) {
    PlayerCamera* camera = _camera.Get();
    // A mini-game needs both a Boss instance and the flag; when either is lacking, the heart goes
    // at once.
    if (Boss::Instance() == nullptr || !_canPlayMiniGame) {
        MinusHeart();
        return;
    }
    // Time stops before the chain starts: a chain that cannot run reports its loss at once, and
    // that report's Resume must not be undone by a Pause arriving after it.
    auto handOff = [] {
        // The lambda captures nothing, so the camera can hold it for the length of the focus and
        // run it later without depending on this player.
        GameTimeScale::Pause();
        MiniGameHelper::Start();
    };
    if (camera == nullptr) {
        Engine::Log::Error("the player '" + GetSceneObject().GetName() +
                           "' has no PlayerCamera to focus with");
        // A missing camera costs only the turn of the view; the mini-game still starts, straight
        // away.
        handOff();
        return;
    }
    // Time is still running here, as the pause sits inside handOff. The focus counts scaled frame
    // time, so pausing first would keep it from finishing.
    camera->TriggerFocus(handOff);
}

void Player::OnMiniGameCompleted(const EventMiniGameCompleted* event) {
    // Comes before the outcome is examined, so a win, a loss and a null event all undo the pause
    // made at the hand-off.
    GameTimeScale::Resume();
    // A null event counts as a loss.
    if (event == nullptr || !event->IsWin()) {
        MinusHeart();
        return;
    }
    const Engine::Transform* container = VxFramework::ViewHelper::GetContainterTransform();
    // The coins start from the view container, or from the player's own position when there is
    // none.
    const glm::vec3 from = container != nullptr ? container->GetPosition() : GetTransform().GetPosition();
    PriceTypeExtension::AddAndSpawnCollect(PriceType::Coin, PlayerSos::RewardCoinAfterWinMiniGame(), from);
}

void Player::OnResultRevive(const EventResultRevive*) {
    // The same observable: the HUD row keeps its subscription to it.
    _heartCount.SetValue(PlayerSos::HeartCount());
}

void Player::OnBossCutsceneStart(const EventBossCutsceneStart*) {
    SetHudVisible(false);
}

void Player::OnBossCutsceneEnd(const EventBossCutsceneEnd*) {
    SetHudVisible(true);
}

} // namespace Game
