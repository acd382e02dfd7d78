#pragma once
// An item's sounds: one of its use sounds (at random) when used, its collide sound at the first
// contact, each placed at the item's position (not following it).
// Content fields: "_use" (list of audio configs), "_collide".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {
class Collider;
}

namespace VxFramework {
class AudioConfig;
}

namespace Game {

class Item;

class ItemSfx final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ItemSfx, "Game.ItemSfx", Engine::Component)
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    void OnUse(Engine::Vector3 direction);
    void OnCollide(Engine::Collider* other, Engine::Vector3 point);
    void PlayHere(VxFramework::AudioConfig* config) const;

    std::vector<Engine::Handle<VxFramework::AudioConfig>> _use;
    Engine::Handle<VxFramework::AudioConfig> _collide;
    Engine::Handle<Item> _item;
};

} // namespace Game
