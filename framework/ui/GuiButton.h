#pragma once
// Base of the game's buttons: at creation it binds the click of the first button control on its
// object or an active descendant to Button_OnClick, which subclasses override (calling the base
// first). A control added later is not bound.
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class GuiButton : public ScriptBase {
    ENGINE_OBJECT_TYPE(GuiButton, "VxFramework.GuiButton", ScriptBase)
public:
    // The button control, looked up (object, then active descendants) while none is cached; null
    // when there is none.
    Engine::Button* Button();

protected:
    // Binds Button_OnClick to the control's click; a missing control is a content error (logged).
    void OnCreated() override;
    // Runs on each click of the control; empty here.
    virtual void Button_OnClick() {}

private:
    Engine::Handle<Engine::Button> _button;
};

} // namespace VxFramework
