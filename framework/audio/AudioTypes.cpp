/*
 * Registers the engine's audio types ahead of AudioConfig, the type whose content refers to them.
 */
#include "framework/audio/AudioTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/TypeInfo.h"
#include "framework/audio/AudioConfig.h"

namespace VxFramework {

void RegisterAudioTypes() {
    Engine::RegisterAudioTypes();
    Engine::TypeRegistry::Register(AudioConfig::StaticType());
}

} // namespace VxFramework
