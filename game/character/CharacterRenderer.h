#pragma once
// A character's look: its skin template is copied under this object when it is created, and the
// skin's animator (inactive parts included) is what CharacterAnimator drives.
// Content fields: "_skinTemplate" (template asset, optional).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Animator;
class SceneObject;
class SkinRenderer;
class TemplateAsset;
} // namespace Engine

namespace Game {

class CharacterRenderer final : public Engine::Component {
    ENGINE_OBJECT_TYPE(CharacterRenderer, "Game.CharacterRenderer", Engine::Component)
public:
    // The skin's animator; null without a skin or when it has none.
    Engine::Animator* Animator() const { return _animator.Get(); }
    // The skin's renderer, through which its material is switched; null when it has none.
    Engine::SkinRenderer* Skin() const { return _skin.Get(); }

    // For characters assembled in code, before creation: a scene object copied as the skin.
    void SetSkinTemplate(Engine::SceneObject* skinTemplate);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    void SpawnTemplate();

    Engine::Handle<Engine::TemplateAsset> _skinTemplate;
    Engine::Handle<Engine::SceneObject> _skinTemplateObject;
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::SkinRenderer> _skin;
};

} // namespace Game
