/*
 * Finds the renderers to outline and keeps the width at zero or above.
 */
#include "engine/render/OutlineHighlight.h"

#include <algorithm>

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace Engine {

void OutlineHighlight::SetWidth(float width) {
    _width = std::max(width, 0.0f);
}

std::vector<Renderer*> OutlineHighlight::GetRenderers() const {
    return GetSceneObject().GetComponentsInChildren<Renderer>();
}

void OutlineHighlight::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_color", _color);
    VisitField(visitor, "_width", _width);
    if (visitor.IsLoading()) {
        // Loading writes the field directly, so the value goes through the setter again: a content
        // width of -3 becomes 0.
        SetWidth(_width);
    }
}

} // namespace Engine
