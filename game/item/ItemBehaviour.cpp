/*
 * Connects the sibling Item's events to virtual handlers: creation binds private forwarders, and
 * these call whatever the derived class overrides, so a subclass needs no listeners of its own for
 * these three events.
 */
#include "game/item/ItemBehaviour.h"

#include "engine/core/SceneObject.h"
#include "game/item/Item.h"

namespace Game {

void ItemBehaviour::OnCreated() {
    ScriptBase::OnCreated();
    _item = GetSceneObject().GetComponent<Game::Item>();
    if (Game::Item* item = _item.Get()) {
        item->EventUse().AddListener(Engine::Delegate<Engine::Vector3>::Bind<&ItemBehaviour::OnUse>(this));
        item->EventCollide().AddListener(
            Engine::Delegate<Engine::Collider*, Engine::Vector3>::Bind<&ItemBehaviour::OnCollide>(this));
        item->EventIdle().AddListener(Engine::Delegate<>::Bind<&ItemBehaviour::OnIdle>(this));
    }
}

} // namespace Game
