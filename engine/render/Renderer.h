#pragma once
// Base of the components a front end draws (meshes, skins, lines). Renderers are data: the engine core
// never draws; it keeps what is to be drawn and where. A disabled renderer, or one on an inactive
// object, is not drawn.
#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

namespace Engine {

class Renderer : public Component {
    ENGINE_OBJECT_TYPE(Renderer, "Engine.Renderer", Component)
public:
    // The drawn shape's box in the object's local space.
    virtual Bounds GetLocalBounds() const = 0;
    // The world-space box around the local box as placed by the transform (its eight corners through
    // the local-to-world matrix, so rotation and scale included).
    virtual Bounds GetBounds() const;

protected:
    // The world box around a local box under this renderer's transform.
    Bounds LocalToWorld(const Bounds& local) const;
};

} // namespace Engine
