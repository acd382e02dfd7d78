#pragma once
// Base of the UI controls a pointer works (buttons, sliders): an interactable switch combined with
// the canvas groups above, a state (Disabled when not interactable; Pressed while the pointer that
// pressed it is down and over it; Highlighted while a pointer is over it; else Normal), and a
// transition that shows the state on a target graphic: a colour tint cross-faded over
// FadeDuration seconds of unscaled time, a sprite swap on an image, or none. The target graphic
// defaults to the first graphic on the object. Only the left button presses.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class FieldVisitor;
class Graphic;
class Image;

enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2 };
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

// The tints of a colour-tint transition.
struct ColorBlock {
    Color NormalColor = Color::White;
    Color HighlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color PressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color DisabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    // Multiplies every tint (all four channels).
    float ColorMultiplier = 1.0f;
    // Seconds of unscaled time a change of tint takes.
    float FadeDuration = 0.1f;

    // The tint of a state, multiplier applied.
    Color ForState(SelectionState state) const;
    void VisitFields(FieldVisitor& visitor);
};

// The sprites of a sprite-swap transition; the normal state shows the image's own sprite, as does a
// state without a sprite.
struct SpriteState {
    Handle<Sprite> HighlightedSprite;
    Handle<Sprite> PressedSprite;
    Handle<Sprite> DisabledSprite;

    // The sprite of a state, or null.
    Sprite* ForState(SelectionState state) const;
    void VisitFields(FieldVisitor& visitor);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    ENGINE_OBJECT_TYPE(Selectable, "Engine.Selectable", Component)
public:
    // The control's own switch (default true).
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The own switch and every canvas group above allow input.
    bool IsInteractable() const;

    // Default ColorTint.
    SelectableTransition GetTransition() const { return _transition; }
    void SetTransition(SelectableTransition transition);
    // The graphic the transition shows the state on; may be null.
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* GetImage() const;
    const ColorBlock& GetColors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& state);

    // The state now, from the pointer and the interactable switches.
    SelectionState GetCurrentSelectionState() const;
    // Shows the current state again (canvas groups call it when their interactable flag changes).
    void RefreshState();

    // A left press holds the control down until its release (or a drag taken elsewhere).
    void OnPointerDown(PointerEventData& eventData) override;
    // Ends the press.
    void OnPointerUp(PointerEventData& eventData) override;
    // A pointer is over the control.
    void OnPointerEnter(PointerEventData& eventData) override;
    // No pointer is over the control any more.
    void OnPointerExit(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    // Applies the transition of the current state when it changed (always when instant).
    void UpdateState(bool instant);
    void ShowState(SelectionState state, bool instant);

    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    Handle<Graphic> _targetGraphic;
    ColorBlock _colors;
    SpriteState _spriteState;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _stateShown = false;
    SelectionState _shownState = SelectionState::Normal;
};

} // namespace Engine

ENGINE_ENUM(Engine::SelectableTransition, "SelectableTransition", "Engine.SelectableTransition",
            {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}})
ENGINE_ENUM(Engine::SelectionState, "SelectionState", "Engine.SelectionState",
            {{"Normal", 0}, {"Highlighted", 1}, {"Pressed", 2}, {"Disabled", 3}})
