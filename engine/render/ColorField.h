#pragma once
// Colour fields in content, stored as [r, g, b, a].
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

class FieldVisitor;

// Visits a colour as a four-number field.
void VisitColorField(FieldVisitor& visitor, std::string_view name, Color& color);

} // namespace Engine
