#pragma once
// Marks the renderers of its object and its active descendants for an outline the front end draws
// around them while this component is enabled and active (a pickup's highlight switches it).
// Content fields: "_color" ([r, g, b, a], default yellow), "_width" (pixels, default 2).
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

class Renderer;

class OutlineHighlight final : public Component {
    ENGINE_OBJECT_TYPE(OutlineHighlight, "Engine.OutlineHighlight", Component)
public:
    // The outline's colour.
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    // Outline width in screen pixels; negative values are stored as 0.
    float GetWidth() const { return _width; }
    void SetWidth(float width);
    // True while the outline is to be drawn (enabled and on an active object).
    bool IsShown() const { return IsActiveAndEnabled(); }
    // The renderers outlined: on the object and its active descendants, depth first.
    std::vector<Renderer*> GetRenderers() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    Color _color = Color::Yellow;
    float _width = 2.0f;
};

} // namespace Engine
