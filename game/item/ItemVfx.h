#pragma once
// An item's effects: a pooled trail following it from its use until it is put in a hand again, and
// a pooled hit effect at its first contact point.
// Content fields: "_trailTemplate", "_collideTemplate" (template assets, optional).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {
class Collider;
class SceneObject;
class TemplateAsset;
} // namespace Engine

namespace Game {

class Item;

class ItemVfx final : public Engine::Component {
    ENGINE_OBJECT_TYPE(ItemVfx, "Game.ItemVfx", Engine::Component)
public:
    // The current trail instance, or null.
    Engine::SceneObject* TrailParticle() const { return _trailParticle.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;

private:
    void OnIdle();
    void OnUse(Engine::Vector3 direction);
    void OnCollide(Engine::Collider* other, Engine::Vector3 point);

    Engine::Handle<Engine::TemplateAsset> _trailTemplate;
    Engine::Handle<Engine::TemplateAsset> _collideTemplate;
    Engine::Handle<Engine::SceneObject> _trailParticle;
    Engine::Handle<Item> _item;
};

} // namespace Game
