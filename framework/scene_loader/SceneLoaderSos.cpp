/*
 * Gives the loading-screen template from the configuration singleton; SceneLoaderHelper takes a
 * null as no template configured and creates nothing.
 */
#include "framework/scene_loader/SceneLoaderSos.h"

#include "engine/content/FieldVisitor.h"

namespace VxFramework {

const Engine::TemplateAsset* SceneLoaderSos::Template() {
    const SceneLoaderSos* instance = Instance();
    return instance != nullptr ? instance->_template.Get() : nullptr;
}

void SceneLoaderSos::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_template", _template);
}

} // namespace VxFramework
