/*
 * Lets one visitor pass handle both of a material's content fields, name before colour.
 */
#include "engine/render/Material.h"

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"

namespace Engine {

void Material::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "name", Name);
    VisitField(visitor, "color", BaseColor);
}

} // namespace Engine
