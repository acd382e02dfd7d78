/*
 * Turns pointer events and the interactable switches into one selection state and shows it on the
 * target graphic. Event handlers and setters change their field and then call UpdateState, which
 * works the state out again, returns if it is already on show, and otherwise hands it to
 * ShowState. Clearing _stateShown makes the next update apply the look even when the state is the
 * same. Updates do nothing while the control is inactive, so OnActivate shows the state afresh and
 * OnDeactivate puts the normal look back.
 */
#include "engine/ui/Selectable.h"

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// Normal leaves the switch and shares the last return with values outside the enum. The product is
// not clamped here: a 200/255 channel with a multiplier of 2 gives about 1.57.
Color ColorBlock::ForState(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted:
        return HighlightedColor * ColorMultiplier;
    case SelectionState::Pressed:
        return PressedColor * ColorMultiplier;
    case SelectionState::Disabled:
        return DisabledColor * ColorMultiplier;
    case SelectionState::Normal:
        break;
    }
    return NormalColor * ColorMultiplier;
}

void ColorBlock::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "normalColor", NormalColor);
    VisitField(visitor, "highlightedColor", HighlightedColor);
    VisitField(visitor, "pressedColor", PressedColor);
    VisitField(visitor, "disabledColor", DisabledColor);
    VisitField(visitor, "colorMultiplier", ColorMultiplier);
    VisitField(visitor, "fadeDuration", FadeDuration);
}

Sprite* SpriteState::ForState(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted:
        return HighlightedSprite.Get();
    case SelectionState::Pressed:
        return PressedSprite.Get();
    case SelectionState::Disabled:
        return DisabledSprite.Get();
    case SelectionState::Normal:
        break;
    }
    return nullptr;
}

void SpriteState::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "highlightedSprite", HighlightedSprite);
    VisitField(visitor, "pressedSprite", PressedSprite);
    VisitField(visitor, "disabledSprite", DisabledSprite);
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    UpdateState(false);
}

// Worked out on each call and never stored, so a change in a canvas group shows only after
// RefreshState or another update.
bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetTransform());
}

void Selectable::SetTransition(SelectableTransition transition) {
    if (_transition == transition) {
        return;
    }
    // The old transition's look is cleared so it cannot linger under the new one.
    if (IsActiveAndEnabled()) {
        // Must run before _transition is assigned, because ShowState clears the look through
        // whichever transition is current.
        ShowState(SelectionState::Normal, true);
    }
    _transition = transition;
    _stateShown = false;
    UpdateState(true);
}

Graphic* Selectable::GetTargetGraphic() const {
    return _targetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    _stateShown = false;
    UpdateState(true);
}

Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(_targetGraphic.Get());
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    // The state itself has not changed, so without this UpdateState would return early and the new
    // colours would wait for the next state change. They fade in, as the update is not instant.
    _stateShown = false;
    UpdateState(false);
}

void Selectable::SetSpriteState(const SpriteState& state) {
    _spriteState = state;
    _stateShown = false;
    UpdateState(false);
}

// The order of the tests is the priority. A press dragged off the control reads Normal while
// _pointerDown stays set, so coming back with the button still held reads Pressed again.
SelectionState Selectable::GetCurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_pointerDown && _pointerInside) {
        return SelectionState::Pressed;
    }
    if (_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::RefreshState() {
    UpdateState(false);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) {
        return;
    }
    _pointerDown = true;
    UpdateState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.Button != PointerButton::Left) {
        return;
    }
    _pointerDown = false;
    UpdateState(false);
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    (void)eventData;
    _pointerInside = true;
    UpdateState(false);
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    (void)eventData;
    _pointerInside = false;
    UpdateState(false);
}

void Selectable::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_interactable", _interactable);
    VisitField(visitor, "_transition", _transition);
    VisitField(visitor, "_targetGraphic", _targetGraphic);
    VisitField(visitor, "_colors", _colors);
    VisitField(visitor, "_spriteState", _spriteState);
}

void Selectable::OnCreated() {
    // A graphic that is already set wins over the one found on the object.
    if (_targetGraphic == nullptr) {
        _targetGraphic = GetSceneObject().GetComponent<Graphic>();
    }
}

void Selectable::OnActivate() {
    _stateShown = false;
    UpdateState(true);
}

void Selectable::OnDeactivate() {
    // Both flags are dropped so that an exit or release missed while inactive cannot leave the
    // control highlighted or pressed when it returns.
    _pointerInside = false;
    _pointerDown = false;
    _stateShown = false;
    // Calls ShowState directly, since UpdateState would choose the state itself and does nothing
    // on an inactive control.
    ShowState(SelectionState::Normal, true);
}

void Selectable::UpdateState(bool instant) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const SelectionState state = GetCurrentSelectionState();
    // Keeps a repeated event from restarting a fade that already leads to this state; an instant
    // update always goes through.
    if (_stateShown && state == _shownState && !instant) {
        return;
    }
    _stateShown = true;
    _shownState = state;
    ShowState(state, instant);
}

void Selectable::ShowState(SelectionState state, bool instant) {
    switch (_transition) {
    case SelectableTransition::ColorTint:
        if (Graphic* graphic = _targetGraphic.Get()) {
            graphic->CrossFadeColor(_colors.ForState(state), instant ? 0.0f : _colors.FadeDuration, true,
                                    true);
        }
        break;
    case SelectableTransition::SpriteSwap:
        // Null when the target graphic is missing or not an image, and then no state is shown. The
        // sprite changes at once whether or not instant is set.
        if (Image* image = GetImage()) {
            image->SetOverrideSprite(_spriteState.ForState(state));
        }
        break;
    case SelectableTransition::None:
        break;
    }
}

} // namespace Engine
