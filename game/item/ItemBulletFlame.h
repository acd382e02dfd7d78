#pragma once
// A bullet that sets what it hits alight: after the bullet's own handling, a flame effect from the
// pool is placed at the bullet and parented under the hit collider's transform, so it burns on the
// target as it moves.
// Content fields: "_vfxFlame" (template; or "_vfxFlameObject", a scene object; one is required: a
// bullet without either is a content error).
#include "game/item/ItemBullet.h"

namespace Game {

class ItemBulletFlame final : public ItemBullet {
    ENGINE_OBJECT_TYPE(ItemBulletFlame, "Game.ItemBulletFlame", ItemBullet)
public:
    // For bullets assembled in code: the flame effect's template.
    void SetFlameTemplate(Engine::SceneObject* templateObject) { _vfxFlameObject = templateObject; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnContactBegin(const Engine::Collision& collision) override;

private:
    Engine::Handle<Engine::TemplateAsset> _vfxFlame;
    Engine::Handle<Engine::SceneObject> _vfxFlameObject;
};

} // namespace Game
