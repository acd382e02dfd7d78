#pragma once
// The axis a list or grid view scrolls along.
#include "engine/core/Enum.h"

namespace Engine {

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };

} // namespace Engine

ENGINE_ENUM(Engine::ScrollDirection, "ScrollDirection", "Engine.ScrollDirection",
            {{"Vertical", 0}, {"Horizontal", 1}})
