#pragma once
// World boxes of the renderers under a scene object.
#include "engine/math/Bounds.h"

namespace Engine {
class SceneObject;
}

namespace VxFramework {

class ExtensionsRenderer {
public:
    // The box enclosing every renderer (enabled or not) on the object and its active descendants; the
    // empty box at the origin when there is none.
    static Engine::Bounds GetRendererBounds(const Engine::SceneObject& object);
};

} // namespace VxFramework
