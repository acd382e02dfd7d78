/*
 * Passes a colour through the visitor as a four-component vector and copies it back just when
 * loading.
 */
#include "engine/render/ColorField.h"

#include "engine/content/FieldVisitor.h"

namespace Engine {

void VisitColorField(FieldVisitor& visitor, std::string_view name, Color& color) {
    glm::vec4 value{color.R, color.G, color.B, color.A};
    VisitField(visitor, name, value);
    if (visitor.IsLoading()) {
        color = Color(value.r, value.g, value.b, value.a);
    }
}

} // namespace Engine
