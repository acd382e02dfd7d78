#include "framework/ui/GuiButton.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace VxFramework {

Engine::Button* GuiButton::Button() {
    if (!_button) {
        _button = GetSceneObject().GetComponentInChildren<Engine::Button>();
    }
    return _button.Get();
}

void GuiButton::OnCreated() {
    ScriptBase::OnCreated();
    Engine::Button* button = Button();
    if (button == nullptr) {
        Engine::Log::Error("GuiButton on '" + GetSceneObject().GetName() + "' has no button control to bind");
        return;
    }
    // Owned by this component: the listener is skipped once it is freed.
    button->GetOnClick().AddListener(Engine::Delegate<>::From([this] { Button_OnClick(); }, this, this));
}

} // namespace VxFramework
