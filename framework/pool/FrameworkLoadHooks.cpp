/*
 * Hooks the reset of the shared pools into a world's load, so its first scene starts with empty
 * registries.
 */
#include "framework/pool/FrameworkLoadHooks.h"

#include "engine/core/World.h"
#include "framework/pool/PoolTemplateShared.h"

namespace VxFramework {

void RegisterFrameworkLoadHooks(Engine::World& world) {
    world.AddLoadHook(Engine::LoadHookPhase::BeforeFirstScene, [] { PoolTemplateShared::Init(); });
}

} // namespace VxFramework
