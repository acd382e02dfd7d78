#pragma once
// The static entry game code pushes views through; every call goes to the scene's ViewContainer.
// A scene without a container is logged and gives null.
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace VxFramework {

class View;

class ViewHelper {
public:
    ViewHelper() = delete;

    // ViewContainer::Push; null when refused or without a container.
    static View* Push(Engine::SceneObject& viewTemplate);
    // ViewContainer::PushAsync; null when refused or without a container.
    static Engine::Task<View*> PushAsync(Engine::AssetReference viewAsset,
                                         Engine::CancellationToken cancelToken = {});
    // The container's transform (the parent of HUDs, toasts and highlights); null without a container.
    static Engine::Transform* GetContainterTransform();
    // A copy of the HUD template (the asset, else the scene object) made the container's first child,
    // keeping the template's local placement, so that every view draws over it. Null without a
    // container; a warning names the owner when neither template is set.
    static Engine::SceneObject* CreateHud(const Engine::TemplateAsset* asset, Engine::SceneObject* object,
                                          const std::string& owner);
};

} // namespace VxFramework
