/*
 * Ties the members of each animator record to the field names used in content, passing them one
 * after another to the visitor. The quoted names are the content format, so changing one breaks
 * content already written with it.
 */
#include "engine/animation/AnimatorControllerTypes.h"

#include "engine/content/FieldVisitor.h"

namespace Engine {

void AnimatorParameter::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "name", Name);
    VisitField(visitor, "type", Type);
    VisitField(visitor, "default", Default);
}

void AnimatorState::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "name", Name);
    VisitField(visitor, "clip", Clip);
    VisitField(visitor, "length", Length);
    VisitField(visitor, "loop", Loop);
    VisitField(visitor, "speed", Speed);
}

void AnimatorCondition::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "parameter", Parameter);
    VisitField(visitor, "mode", Mode);
    VisitField(visitor, "threshold", Threshold);
}

// From is visited even when AnyState is true; the controller then ignores it while resolving.
void AnimatorTransition::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "anyState", AnyState);
    VisitField(visitor, "from", From);
    VisitField(visitor, "to", To);
    VisitField(visitor, "conditions", Conditions);
    VisitField(visitor, "hasExitTime", HasExitTime);
    VisitField(visitor, "exitTime", ExitTime);
    VisitField(visitor, "offset", Offset);
    VisitField(visitor, "canTransitionToSelf", CanTransitionToSelf);
}

} // namespace Engine
