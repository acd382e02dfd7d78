#pragma once
// The rage boss's transformation effects: designer events for the look of the boss before and after
// its intro, and two pooled one-shot effects when it takes its rage form.
// Content fields: "_eventTransformEnabled", "_eventTransformDisabled" (designer events),
// "_vfxTransformGround", "_vfxTransformExplode" (effect templates, either may be unset).
#include "engine/content/UiEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class TemplateAsset;
}

namespace Game {

class BossRageRenderer final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossRageRenderer, "Game.BossRageRenderer", Engine::Component)
public:
    // False raises the disabled event. True raises the enabled event, then shows the explosion
    // effect 1 unit above the boss and the ground effect at its feet (unset effects are skipped).
    void SetTransformEnabled(bool enabled);

    // The designer events, for listeners added in code.
    Engine::UiEvent<>& EventTransformEnabled() { return _eventTransformEnabled; }
    Engine::UiEvent<>& EventTransformDisabled() { return _eventTransformDisabled; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::UiEvent<> _eventTransformEnabled;
    Engine::UiEvent<> _eventTransformDisabled;
    Engine::Handle<Engine::TemplateAsset> _vfxTransformGround;
    Engine::Handle<Engine::TemplateAsset> _vfxTransformExplode;
};

} // namespace Game
