#pragma once
// A selectable that raises OnClick when clicked (a left press released over it) while it is active
// and interactable.
#include "engine/content/UiEvent.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Button final : public Selectable, public IPointerClickHandler {
    ENGINE_OBJECT_TYPE(Button, "Engine.Button", Selectable)
public:
    // Raised on each click; designer listeners ("_onClick") run before run-time ones.
    UiEvent<>& GetOnClick() { return _onClick; }
    // Clicks the button from code: raises OnClick when it is active and interactable.
    void Press();

    // A left click presses the button.
    void OnPointerClick(PointerEventData& eventData) override;

    void VisitFields(FieldVisitor& visitor) override;

private:
    UiEvent<> _onClick;
};

} // namespace Engine
