#pragma once
// Gives a pooled object back to the shared pools a fixed time of game time after each activation
// (effects that play once). Any deactivation, by the timer or otherwise, gives it back; an object
// that was not taken from the shared pools simply stays inactive.
#include "engine/tween/TweenHandle.h"
#include "framework/core/ScriptBase.h"

namespace Game {

class PoolTemplateSharedAutoReturn final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(PoolTemplateSharedAutoReturn, "Game.PoolTemplateSharedAutoReturn",
                       VxFramework::ScriptBase)
public:
    // Seconds of game time between activation and return (designer "_deactiveDelay", default 2).
    float GetDeactiveDelay() const { return _deactiveDelay; }
    void SetDeactiveDelay(float delay) { _deactiveDelay = delay; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Restarts the timer; the script base's activation (tick registration) is not wanted here.
    void OnActivate() override;
    // Gives the object back and stops the timer.
    void OnDeactivate() override;

private:
    float _deactiveDelay = 2.0f;
    Engine::TweenHandle _tween;
};

} // namespace Game
