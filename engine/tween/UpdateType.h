#pragma once
// Which clock advances a tween: the frame (after the components' frame callbacks), the late frame,
// each fixed step, or only TweenManager::ManualUpdate.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Engine {

enum class UpdateType : std::uint8_t { Normal, Late, Fixed, Manual };

} // namespace Engine

ENGINE_ENUM(Engine::UpdateType, "UpdateType", "Engine.UpdateType",
            {{"Normal", 0}, {"Late", 1}, {"Fixed", 2}, {"Manual", 3}})
