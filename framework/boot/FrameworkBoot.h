#pragma once
// What the boot registers of the framework before the first scene: the content types content files
// may name, and the load-time hooks (before the first scene: PoolTemplateShared::Init; after it:
// AudioManager::InitOnStartup).
namespace Engine {
class World;
}

namespace VxFramework {

// Registers the framework's content types; calling it again changes nothing.
void RegisterFrameworkTypes();
// Adds the framework's hooks to the world; call once per world, before Boot.
void RegisterFrameworkLoadHooks(Engine::World& world);

} // namespace VxFramework
