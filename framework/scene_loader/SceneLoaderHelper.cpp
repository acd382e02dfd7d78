/*
 * Forwards scene changes to the loading screen's SceneLoader, creating that screen on demand. Each
 * load or reload first runs LazyInit, then asks Loader for the singleton, and drops the request
 * when there is none. A process-wide flag shared by these calls records that the template was
 * instantiated.
 */
#include "framework/scene_loader/SceneLoaderHelper.h"

#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/extensions/ExtensionsSceneObject.h"
#include "framework/scene_loader/SceneLoader.h"
#include "framework/scene_loader/SceneLoaderSos.h"

namespace VxFramework {

namespace {

// The reset hook is registered once, on the first call; it puts the flag back to false so that the
// next request instantiates the template again.
bool& InitializedFlag() {
    static bool s_isInitialized = false;
    static const bool s_resetRegistered = [] {
        Engine::ProcessStatics::AddReset([] { InitializedFlag() = false; });
        return true;
    }();
    (void)s_resetRegistered;
    return s_isInitialized;
}

} // namespace

void SceneLoaderHelper::Load(std::string_view sceneName) {
    LazyInit();
    if (SceneLoader* loader = Loader()) {
        loader->Load(sceneName);
    }
}

void SceneLoaderHelper::Load(int sceneBuildIndex) {
    LazyInit();
    if (SceneLoader* loader = Loader()) {
        loader->Load(sceneBuildIndex);
    }
}

void SceneLoaderHelper::Reload() {
    LazyInit();
    if (SceneLoader* loader = Loader()) {
        loader->Load(Engine::World::Current().GetActiveScene().GetBuildIndex());
    }
}

void SceneLoaderHelper::LazyInit() {
    bool& initialized = InitializedFlag();
    if (initialized) {
        return;
    }
    const Engine::TemplateAsset* loadingScreen = SceneLoaderSos::Template();
    // The flag stays false here, so each later request looks for the template again and logs again
    // while it is missing.
    if (loadingScreen == nullptr) {
        Engine::Log::Error("SceneLoaderHelper: no loading-screen template is configured");
        return;
    }
    ExtensionsSceneObject::Create(*loadingScreen);
    initialized = true;
}

bool SceneLoaderHelper::IsInitialized() {
    return InitializedFlag();
}

SceneLoader* SceneLoaderHelper::Loader() {
    SceneLoader* loader = SceneLoader::Instance();
    if (loader == nullptr) {
        Engine::Log::Error("SceneLoaderHelper: the loading screen holds no active SceneLoader");
    }
    return loader;
}

} // namespace VxFramework
