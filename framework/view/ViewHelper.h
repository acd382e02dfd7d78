#pragma once
// The static entry game code pushes views through; every call goes to the scene's ViewContainer.
// A scene without a container is logged and gives null.
#include "engine/assets/AssetReference.h"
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
};

} // namespace VxFramework
