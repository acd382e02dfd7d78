/*
 * Funnels left pointer clicks and presses from code through one check of active and interactable
 * state, then raises the click event, whose listeners are visited as a field.
 */
#include "engine/ui/Button.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) {
        return;
    }
    Press();
}

void Button::VisitFields(FieldVisitor& visitor) {
    Selectable::VisitFields(visitor);
    VisitField(visitor, "_onClick", _onClick);
}

} // namespace Engine
