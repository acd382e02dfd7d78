#pragma once
// The framework's load-time hooks, registered on a world before it boots (World::Boot runs them).
// Before the first scene: PoolTemplateShared::Init.
namespace Engine {
class World;
}

namespace VxFramework {

// Adds the framework's hooks to the world; call once per world, before Boot.
void RegisterFrameworkLoadHooks(Engine::World& world);

} // namespace VxFramework
