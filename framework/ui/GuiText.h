#pragma once
// Base of the game's texts: caches the text component of its own object, which it must carry.
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class GuiText : public ScriptBase {
    ENGINE_OBJECT_TYPE(GuiText, "VxFramework.GuiText", ScriptBase)
public:
    // The text component on the same object, looked up while none is cached; null when missing.
    Engine::Text* Text();

protected:
    // Fills the cache; a missing text component is a content error (logged).
    void OnCreated() override;

private:
    Engine::Handle<Engine::Text> _text;
};

} // namespace VxFramework
