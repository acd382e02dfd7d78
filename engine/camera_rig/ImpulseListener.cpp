/*
 * Passes the listener's gain to a field visitor, after the base component's fields.
 */
#include "engine/camera_rig/ImpulseListener.h"

#include "engine/content/FieldVisitor.h"

namespace Engine {

void ImpulseListener::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_gain", _gain);
}

} // namespace Engine
