#pragma once
// The static entry for scene changes: on first use it instantiates the loading-screen template named
// by SceneLoaderSos (once per process), then forwards to the SceneLoader singleton it carries.
#include <string_view>

namespace VxFramework {

class SceneLoader;

class SceneLoaderHelper {
public:
    SceneLoaderHelper() = delete;

    // Loads the named scene behind the loading screen.
    static void Load(std::string_view sceneName);
    // Loads the scene at the build index behind the loading screen.
    static void Load(int sceneBuildIndex);
    // Loads the active scene again by its build index.
    static void Reload();
    // Instantiates the loading-screen template at the first call; later calls do nothing.
    static void LazyInit();
    // True once the template has been instantiated.
    static bool IsInitialized();

private:
    // The loader, or null (logged) when the template carried none.
    static SceneLoader* Loader();
};

} // namespace VxFramework
