/*
 * Drives pooled effects from the events of the Item on the same object. Use attaches a trail, idle
 * gives it back, and a collision places a separate hit effect. The trail handle is the state
 * shared between these handlers: it tells OnUse whether an instance is already attached.
 */
#include "game/item/ItemVfx.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pool/PoolTemplateShared.h"
#include "game/item/Item.h"

namespace Game {

void ItemVfx::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_trailTemplate", _trailTemplate);
    VisitField(visitor, "_collideTemplate", _collideTemplate);
}

void ItemVfx::OnBegin() {
    _item = GetSceneObject().GetComponent<Item>();
    if (Item* item = _item.Get()) {
        item->EventIdle().AddListener(Engine::Delegate<>::Bind<&ItemVfx::OnIdle>(this));
        item->EventUse().AddListener(Engine::Delegate<Engine::Vector3>::Bind<&ItemVfx::OnUse>(this));
        item->EventCollide().AddListener(
            Engine::Delegate<Engine::Collider*, Engine::Vector3>::Bind<&ItemVfx::OnCollide>(this));
    }
}

void ItemVfx::OnIdle() {
    if (Engine::SceneObject* trail = _trailParticle.Get()) {
        VxFramework::PoolTemplateShared::Release(trail);
    }
    // The handle is cleared after the release because the pool may lend the instance elsewhere; a
    // stale handle would make the next OnUse take it for its own.
    _trailParticle = nullptr;
}

void ItemVfx::OnUse(Engine::Vector3 direction) {
    (void)direction;
    if (!_trailTemplate) {
        return;
    }
    // A second use without an idle between them keeps the current trail instead of taking another
    // from the pool.
    if (!_trailParticle) {
        Engine::SceneObject& trail = VxFramework::PoolTemplateShared::Get(_trailTemplate, &GetTransform());
        trail.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        _trailParticle = trail;
    }
    // A pooled or reused trail may still hold particles from its last flight, so they are wiped
    // before the new one.
    if (Engine::ParticleSystem* particles = _trailParticle->GetComponent<Engine::ParticleSystem>()) {
        particles->Clear();
    }
}

void ItemVfx::OnCollide(Engine::Collider* other, Engine::Vector3 point) {
    (void)other;
    if (!_collideTemplate) {
        return;
    }
    // Taken without a parent and placed at the contact point, so the effect does not follow the
    // item.
    VxFramework::PoolTemplateShared::Get(_collideTemplate).GetTransform().SetPosition(point);
}

} // namespace Game
