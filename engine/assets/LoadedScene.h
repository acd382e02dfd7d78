#pragma once
// The result type of a scene load through the asset loader (AssetLoader::LoadSceneAsync): the scene
// the load switched to. A handle whose result is of this type is unloaded as a scene, not released
// as an asset.
#include "engine/core/Scene.h"

namespace Engine {

struct LoadedScene {
    // The scene made by the switch; it stays comparable after the scene is gone.
    SceneHandle Scene;
};

} // namespace Engine
