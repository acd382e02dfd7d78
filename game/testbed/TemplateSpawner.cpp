/*
 * On creation this instantiates the referenced template under the component's own transform and
 * keeps a handle to the new object, which Instance() hands out; without a template it logs an
 * error and the handle stays null.
 */
#include "game/testbed/TemplateSpawner.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Game {

void TemplateSpawner::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_template", _template);
}

void TemplateSpawner::OnCreated() {
    const Engine::TemplateAsset* asset = _template.Get();
    if (asset == nullptr) {
        Engine::Log::Error("TemplateSpawner on '" + GetSceneObject().GetName() + "' has no template");
        return;
    }
    _instance = &Engine::Instantiate(*asset, &GetTransform());
}

} // namespace Game
