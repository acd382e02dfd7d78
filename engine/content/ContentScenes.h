#pragma once
// Scenes from content files: the build list "scenes/build.json" ({"scenes": ["Splash", "Home"]})
// names the scenes in build-index order, and each scene is the hierarchy file
// "scenes/<Name>.json", read when the scene is switched to. Content errors are logged, never fatal:
// a scene whose file is missing or broken loads as far as its content allows (possibly empty).
#include <string>
#include <string_view>

namespace Engine {

class World;

class ContentScenes {
public:
    // Sets the world's build list from the content folder's build list; false (logged) when it
    // cannot be read, leaving the build list as it was.
    static bool Install(World& world);
    // Builds the objects of the scene file at the root of the active scene. Runs inside a scene
    // switch (or a creation batch), so every object exists before any creation callback.
    static void Build(World& world, std::string_view sceneName);
    // The file a scene name reads ("content/scenes/Home.json").
    static std::string ScenePath(std::string_view sceneName);
};

} // namespace Engine
