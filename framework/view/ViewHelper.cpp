/*
 * Forwards static calls to the active scene's ViewContainer. Each entry point fetches the
 * container through Container(), which logs when there is none, and then turns that case into a
 * null result instead of failing.
 */
#include "framework/view/ViewHelper.h"

#include <utility>

#include "engine/log/Log.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "framework/view/View.h"
#include "framework/view/ViewContainer.h"

namespace VxFramework {

namespace {

// Asks for the instance on every call and keeps no pointer, because the container lives only as
// long as its scene.
ViewContainer* Container() {
    ViewContainer* container = ViewContainer::Instance();
    if (container == nullptr) {
        Engine::Log::Error("ViewHelper: the active scene holds no ViewContainer");
    }
    return container;
}

} // namespace

View* ViewHelper::Push(Engine::SceneObject& viewTemplate) {
    ViewContainer* container = Container();
    return container != nullptr ? container->Push(viewTemplate) : nullptr;
}

Engine::Task<View*> ViewHelper::PushAsync(Engine::AssetReference viewAsset,
                                          Engine::CancellationToken cancelToken) {
    ViewContainer* container = Container();
    if (container == nullptr) {
        co_return nullptr;
    }
    // A failed or cancelled load passes through this await to the caller; only a refusal or a
    // missing container arrives as null.
    co_return co_await container->PushAsync(viewAsset, std::move(cancelToken));
}

Engine::Transform* ViewHelper::GetContainterTransform() {
    ViewContainer* container = Container();
    return container != nullptr ? &container->TransformCached() : nullptr;
}

Engine::SceneObject* ViewHelper::CreateHud(const Engine::TemplateAsset* asset, Engine::SceneObject* object,
                                           const std::string& owner) {
    // Checked before the container, so a missing template is reported under its owner's name even
    // in a scene without one. When both are set, the asset wins.
    if (asset == nullptr && object == nullptr) {
        Engine::Log::Warning(owner + " has no HUD template");
        return nullptr;
    }
    Engine::Transform* container = GetContainterTransform();
    if (container == nullptr) {
        return nullptr;
    }
    Engine::SceneObject& hud = asset != nullptr ? ExtensionsSceneObject::Create(*asset, *container)
                                                : ExtensionsSceneObject::Create(*object, *container);
    // Each new HUD takes the first place, so it also lies below HUDs created earlier.
    hud.GetTransform().SetAsFirstSibling();
    return &hud;
}

} // namespace VxFramework
