#pragma once
// The configuration asset naming the loading-screen template.
#include "engine/content/TemplateAsset.h"
#include "engine/core/Handle.h"
#include "framework/core/ConfigAssetSingleton.h"

namespace VxFramework {

class SceneLoaderSos final : public ConfigAssetSingleton<SceneLoaderSos> {
    ENGINE_OBJECT_TYPE(SceneLoaderSos, "VxFramework.SceneLoader.SceneLoaderSos", Engine::Asset)
public:
    // The loading-screen template of the packaged instance; null when the asset or its field is missing.
    static const Engine::TemplateAsset* Template();

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::TemplateAsset> _template;
};

} // namespace VxFramework
