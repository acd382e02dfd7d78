/*
 * Links item selection to the player's hand: OnItemSelect asks the hand to prepare the chosen
 * item, and UseItem later uses what it holds. Both fetch the hand through Hand on every call, so
 * they follow the player's current character. Selections are heard only between OnActivate and
 * OnDeactivate, and _forcedRequest keeps the latest forced preparation so that a newer one can
 * cancel it.
 */
#include "game/player/PlayerItemHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/DestroyCancellation.h"
#include "framework/core/StaticBus.h"
#include "game/character/Character.h"
#include "game/character/CharacterItemContainer.h"
#include "game/common/EventItemSelect.h"
#include "game/flow/LogHelper.h"
#include "game/item/Item.h"
#include "game/item/ItemConfig.h"
#include "game/player/Player.h"
#include "game/player/PlayerTrajectory.h"
#include "game/player/Trajectory.h"
#include "game/progress/MapDataBlock.h"

namespace Game {

void PlayerItemHandler::UseItem() {
    CharacterItemContainer* hand = Hand();
    if (hand == nullptr) {
        return;
    }
    // Counted and logged before the use, while CurrentItem is still the item being used. An item
    // without a config is counted but not logged.
    if (hand->CanUseItem()) {
        MapDataBlock::Get(-1).ActionCount += 1;
        if (const ItemConfig* config = hand->CurrentItem()->Config()) {
            LogHelper::ItemUse(*config);
        }
    }
    // Without a preview the item goes where the player faces.
    const PlayerTrajectory* trajectory = _trajectory.Get();
    const Game::Trajectory* preview = trajectory != nullptr ? trajectory->Trajectory() : nullptr;
    const Engine::Vector3 direction =
        preview != nullptr ? preview->GetTransform().Forward() : GetTransform().Forward();
    // Called even when CanUseItem was false, leaving the hand to decide; such a call is neither
    // counted nor logged.
    hand->UseCurrentItem(direction);
}

void PlayerItemHandler::OnCreated() {
    ScriptBase::OnCreated();
    _player = GetSceneObject().GetComponent<Player>();
    _trajectory = GetSceneObject().GetComponent<PlayerTrajectory>();
}

void PlayerItemHandler::OnActivate() {
    ScriptBase::OnActivate();
    VxFramework::StaticBus<EventItemSelect>::Subscribe<&PlayerItemHandler::OnItemSelect>(this);
}

void PlayerItemHandler::OnDeactivate() {
    ScriptBase::OnDeactivate();
    VxFramework::StaticBus<EventItemSelect>::Unsubscribe<&PlayerItemHandler::OnItemSelect>(this);
}

// Null when the player, its character or the container is missing, which both callers treat as
// nothing to do.
CharacterItemContainer* PlayerItemHandler::Hand() const {
    const Player* player = _player.Get();
    const Character* character = player != nullptr ? player->Character() : nullptr;
    return character != nullptr ? character->ItemContainer() : nullptr;
}

void PlayerItemHandler::OnItemSelect(const EventItemSelect* event) {
    CharacterItemContainer* hand = Hand();
    if (event == nullptr || hand == nullptr || event->GetConfig() == nullptr) {
        return;
    }
    // An unforced selection skips this branch and leaves a pending forced request running.
    if (event->IsForced()) {
        if (_forcedRequest != nullptr) {
            _forcedRequest->Cancel();
        }
        // The linked token stops the request either when this component is destroyed or when a
        // newer forced request calls Cancel.
        _forcedRequest = std::make_unique<Engine::LinkedCancellationSource>(
            Engine::GetCancellationTokenOnDestroy(static_cast<Engine::Component&>(*this)),
            Engine::CancellationToken{});
        // Not awaited, so after this call the token is this class's only hold on the request.
        hand->PrepareItemForced(event->GetConfig(), _forcedRequest->GetToken()).Forget();
        return;
    }
    // A refusal (same item, or within the use window) drops the request.
    hand->PrepareItem(event->GetConfig());
}

} // namespace Game
