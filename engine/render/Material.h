#pragma once
// The look of a drawn surface as the greybox front end needs it: a name (for inspection and skins) and
// a base colour. A small value, stored inline in renderers: {"name": "Blue", "color": [0, 0, 1, 1]}.
#include <string>

#include "engine/math/Color.h"

namespace Engine {

class FieldVisitor;

struct Material {
    std::string Name;
    Color BaseColor = Color::White;

    // Content fields "name" and "color" ([r, g, b, a]).
    void VisitFields(FieldVisitor& visitor);
    bool operator==(const Material& other) const = default;
};

} // namespace Engine
