/*
 * Creates the teacher's music object from a template and connects the anger value to its bar. The
 * template may be a content asset or a scene object given in code, and the bar is looked up when
 * first needed.
 */
#include "game/boss/BossGui.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "game/boss/BossGuiAngerBar.h"

namespace Game {

BossGuiAngerBar* BossGui::AngerBar() {
    // A failed search is not remembered, so a bar added to the object later is still found at the
    // next call.
    if (!_angerBar) {
        _angerBar = GetSceneObject().GetComponent<BossGuiAngerBar>();
    }
    return _angerBar.Get();
}

void BossGui::CreateMusic() {
    const Engine::TemplateAsset* asset = _musicTemplate.Get();
    Engine::SceneObject* object = _musicTemplateObject.Get();
    if (asset == nullptr && object == nullptr) {
        Engine::Log::Error("BossGui on '" + GetSceneObject().GetName() + "' has no music template");
        return;
    }
    Engine::Transform& self = GetTransform();
    // The asset wins when both templates are set.
    Engine::SceneObject& music = asset != nullptr ? VxFramework::ExtensionsSceneObject::Create(*asset, self)
                                                  : VxFramework::ExtensionsSceneObject::Create(*object, self);
    // Placed as if it belonged to this GUI, then lifted beside it so it draws over the rest.
    music.GetTransform().SetParent(self.GetParent(), true);
    // Sibling order counts within a parent, so this has to follow the change of parent.
    music.GetTransform().SetAsLastSibling();
    _music = &music;
}

void BossGui::ConstructAngerBar(VxFramework::DataValue<int>& anger, int angerMax) {
    BossGuiAngerBar* bar = AngerBar();
    if (bar == nullptr) {
        Engine::Log::Error("BossGui on '" + GetSceneObject().GetName() + "' has no anger bar");
        return;
    }
    bar->Construct(anger, angerMax);
}

void BossGui::SetMusicTemplate(Engine::SceneObject* musicTemplate) {
    // Cleared because CreateMusic prefers the asset and would otherwise pass over the object given
    // here.
    _musicTemplate = nullptr;
    _musicTemplateObject = musicTemplate;
}

void BossGui::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_musicTemplate", _musicTemplate);
    // A bar named in content spares AngerBar its search.
    VisitField(visitor, "_angerBar", _angerBar);
}

} // namespace Game
