/*
 * Subscribes to the Item on the same object and answers its use and collide events with one-shot
 * sounds. Both handlers end in PlayHere, which reads the position at the moment of playing.
 */
#include "game/item/ItemSfx.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioPlayerHandle.h"
#include "game/item/Item.h"

namespace Game {

void ItemSfx::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_use", _use);
    VisitField(visitor, "_collide", _collide);
}

// Without an Item on this object nothing is bound and the component stays silent.
void ItemSfx::OnCreated() {
    _item = GetSceneObject().GetComponent<Item>();
    if (Item* item = _item.Get()) {
        item->EventUse().AddListener(Engine::Delegate<Engine::Vector3>::Bind<&ItemSfx::OnUse>(this));
        item->EventCollide().AddListener(
            Engine::Delegate<Engine::Collider*, Engine::Vector3>::Bind<&ItemSfx::OnCollide>(this));
    }
}

void ItemSfx::OnUse(Engine::Vector3 direction) {
    (void)direction;
    if (_use.empty()) {
        return;
    }
    // The index relies on Range leaving out its upper bound: three sounds must give 0, 1 or 2. An
    // empty list has no valid index, hence the early return.
    PlayHere(_use[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_use.size())))].Get());
}

void ItemSfx::OnCollide(Engine::Collider* other, Engine::Vector3 point) {
    (void)other;
    (void)point;
    PlayHere(_collide.Get());
}

void ItemSfx::PlayHere(VxFramework::AudioConfig* config) const {
    if (config == nullptr) {
        return;
    }
    VxFramework::AudioManager::Play(config).SetPosition(GetTransform().GetPosition());
}

} // namespace Game
