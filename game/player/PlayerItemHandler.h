#pragma once
// The player's hand control: selected items go into the character's hand (forced ones retried each
// frame until the hand takes them; a newer forced request replaces a pending one, so requests made
// while the ball is still held do not pile up into extra items later), and a use throws or swings the held
// item along the aiming preview's forward axis, counting the use in the current map's progress.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/tasks/LinkedCancellationSource.h"
#include "framework/core/ScriptBase.h"

namespace Game {

class CharacterItemContainer;
class EventItemSelect;
class Player;
class PlayerTrajectory;

class PlayerItemHandler final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(PlayerItemHandler, "Game.PlayerItemHandler", VxFramework::ScriptBase)
public:
    // Uses the held item toward the aim; a raised item also counts one action of the current map.
    // Nothing with an empty hand.
    void UseItem();

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    CharacterItemContainer* Hand() const;
    void OnItemSelect(const EventItemSelect* event);

    Engine::Handle<Player> _player;
    Engine::Handle<PlayerTrajectory> _trajectory;
    std::unique_ptr<Engine::LinkedCancellationSource> _forcedRequest;
};

} // namespace Game
