#pragma once
// The scene as JSON, for checks of a run without looking at its pixels: every loaded scene's objects
// (name, tag, layer, active flags, world and local placement, components with their inspectable
// fields, children) and every UI text a front end would draw.
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class World;

class SceneDump {
public:
    // The dump of the world as it stands.
    static nlohmann::json Build(World& world);
    // Writes Build(world) to path; false (logged) when the file cannot be written.
    static bool WriteFile(World& world, const std::string& path);
};

} // namespace Engine
