#pragma once
// Plays an item's animator states: "Idle" when it is put in a hand, "Use" when used, each from
// its start. Nothing when the item has no animator.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {
class Animator;
}

namespace Game {

class Item;

class ItemAnimation final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ItemAnimation, "Game.ItemAnimation", Engine::Component)
public:
    static const std::int32_t s_idle;
    static const std::int32_t s_use;

protected:
    void OnCreated() override;

private:
    void OnIdle();
    void OnUse(Engine::Vector3 direction);

    Engine::Handle<Item> _item;
    Engine::Handle<Engine::Animator> _animator;
};

} // namespace Game
