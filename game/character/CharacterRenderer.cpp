/*
 * Copies a skin under this object on creation, then finds the animator and renderer among its
 * children and keeps handles to them for the accessors. A template given in code has to be set
 * before OnCreated, because the spawn runs only there.
 */
#include "game/character/CharacterRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SkinRenderer.h"
#include "framework/extensions/ExtensionsSceneObject.h"

namespace Game {

void CharacterRenderer::SetSkinTemplate(Engine::SceneObject* skinTemplate) {
    // Cleared because SpawnTemplate tries the asset first and would otherwise ignore the object.
    _skinTemplate = nullptr;
    _skinTemplateObject = skinTemplate;
}

void CharacterRenderer::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_skinTemplate", _skinTemplate);
}

void CharacterRenderer::OnCreated() {
    SpawnTemplate();
}

void CharacterRenderer::SpawnTemplate() {
    if (const Engine::TemplateAsset* asset = _skinTemplate.Get()) {
        VxFramework::ExtensionsSceneObject::Create(*asset, GetTransform());
    } else if (Engine::SceneObject* object = _skinTemplateObject.Get()) {
        VxFramework::ExtensionsSceneObject::Create(*object, GetTransform());
    } else {
        return;
    }
    // Looked up after the copy, since the skin's components come with it.
    _animator = GetSceneObject().GetComponentInChildren<Engine::Animator>(true);
    _skin = GetSceneObject().GetComponentInChildren<Engine::SkinRenderer>(true);
}

} // namespace Game
