#pragma once
// Colours as designer fields: "_color": [r, g, b, a], channels in [0, 1].
#include <glm/vec4.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/math/Color.h"

namespace Engine {

template <>
struct FieldTraits<Color> {
    static void Visit(FieldVisitor& visitor, std::string_view name, Color& color) {
        glm::vec4 value(color.R, color.G, color.B, color.A);
        visitor.Field(name, value);
        color = Color(value.x, value.y, value.z, value.w);
    }
};

} // namespace Engine
