#pragma once
// Which of the global volumes a sound follows.
#include <cstdint>

#include "engine/core/Enum.h"

namespace VxFramework {

enum class AudioType : std::int32_t { Sound = 0, Music = 1 };

} // namespace VxFramework

ENGINE_ENUM(VxFramework::AudioType, "AudioType", "VxFramework.Audio.AudioType", {{"Sound", 0}, {"Music", 1}})
