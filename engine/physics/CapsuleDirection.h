#pragma once
// The local axis a CapsuleCollider's height runs along.
#include "engine/core/Enum.h"

namespace Engine {

enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

} // namespace Engine

ENGINE_ENUM(Engine::CapsuleDirection, "CapsuleDirection", "Engine.CapsuleDirection",
            {{"X", 0}, {"Y", 1}, {"Z", 2}})
