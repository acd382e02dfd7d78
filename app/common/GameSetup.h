#pragma once
// The start-up both executables share: the command line's process settings, and preparing a new
// world (every layer's content types, the content build list, the load hooks) before it boots.
namespace Engine {
struct RunOptions;
class World;
} // namespace Engine

namespace App {

// Data and content folders, and the deterministic mode when a seed is given.
void ApplyRunOptions(const Engine::RunOptions& options);
// Registers the layers' types and hooks and installs the content's scenes; call before Boot.
void PrepareWorld(Engine::World& world);
// Boots the prepared world in the scene --scene names (the build list's first without it); false,
// with the reason logged, when the build list has no such scene.
bool BootWorld(Engine::World& world, const Engine::RunOptions& options);

} // namespace App
