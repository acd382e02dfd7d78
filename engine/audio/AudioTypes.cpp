/*
 * Adds the audio clip asset's static type to the shared type registry.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

void RegisterAudioTypes() {
    TypeRegistry::Register(AudioClipAsset::StaticType());
}

} // namespace Engine
