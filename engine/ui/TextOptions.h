#pragma once
// How a text sits in its box: the alignment point and what happens to text that does not fit.
#include "engine/core/Enum.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// Overflow: drawn past the box; Truncate: cut at the box; Ellipsis: cut with "..." at the end.
enum class TextOverflow { Overflow = 0, Truncate = 1, Ellipsis = 2 };

} // namespace Engine

ENGINE_ENUM(Engine::TextAnchor, "TextAnchor", "Engine.TextAnchor",
            {{"UpperLeft", 0},
             {"UpperCenter", 1},
             {"UpperRight", 2},
             {"MiddleLeft", 3},
             {"MiddleCenter", 4},
             {"MiddleRight", 5},
             {"LowerLeft", 6},
             {"LowerCenter", 7},
             {"LowerRight", 8}})
ENGINE_ENUM(Engine::TextOverflow, "TextOverflow", "Engine.TextOverflow",
            {{"Overflow", 0}, {"Truncate", 1}, {"Ellipsis", 2}})
