#include "engine/render/Material.h"

#include "engine/content/FieldVisitor.h"
#include "engine/render/ColorField.h"

namespace Engine {

void Material::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "name", Name);
    VisitColorField(visitor, "color", BaseColor);
}

} // namespace Engine
