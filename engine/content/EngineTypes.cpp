#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/EngineTypes.h"

#include "engine/content/TemplateAsset.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

void RegisterEngineTypes() {
    TypeRegistry::Register(Transform::StaticType());
    TypeRegistry::Register(AudioSource::StaticType());
    TypeRegistry::Register(AudioListener::StaticType());
    TypeRegistry::Register(TemplateAsset::StaticType());
}

} // namespace Engine
