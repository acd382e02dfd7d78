/*
 * Looks up the text component at creation to report a missing one early; Text searches again on
 * later calls while none is cached.
 */
#include "framework/ui/GuiText.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace VxFramework {

Engine::Text* GuiText::Text() {
    if (!_text) {
        _text = GetSceneObject().GetComponent<Engine::Text>();
    }
    return _text.Get();
}

void GuiText::OnCreated() {
    ScriptBase::OnCreated();
    if (Text() == nullptr) {
        Engine::Log::Error("GuiText on '" + GetSceneObject().GetName() + "' has no text component");
    }
}

} // namespace VxFramework
