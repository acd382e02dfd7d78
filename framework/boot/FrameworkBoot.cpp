#include "framework/boot/FrameworkBoot.h"

#include "engine/core/World.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/AudioTypes.h"
#include "framework/pool/PoolTemplateShared.h"

namespace VxFramework {

void RegisterFrameworkTypes() { RegisterAudioTypes(); }

void RegisterFrameworkLoadHooks(Engine::World& world) {
    world.AddLoadHook(Engine::LoadHookPhase::BeforeFirstScene, [] { PoolTemplateShared::Init(); });
    AudioManager::RegisterLoadHooks(world);
}

} // namespace VxFramework
