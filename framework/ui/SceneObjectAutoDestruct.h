#pragma once
// Destroys (or, with _deactiveOnly, deactivates) its object _delay seconds of scaled game time after
// each activation. The countdown runs only while active: deactivation cancels it and every
// activation restarts it from the full delay. EventDestruct is raised on every deactivation.
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/tween/Tween.h"
#include "framework/core/ScriptBase.h"

namespace VxFramework {

class SceneObjectAutoDestruct final : public ScriptBase {
    ENGINE_OBJECT_TYPE(SceneObjectAutoDestruct, "VxFramework.SceneObjectAutoDestruct", ScriptBase)
public:
    SceneObjectAutoDestruct() = default;
    // A component made by code with its settings.
    SceneObjectAutoDestruct(float delay, bool deactiveOnly) : _delay(delay), _deactiveOnly(deactiveOnly) {}
    // Seconds of scaled time after activation (default 0); applies from the next activation.
    float GetDelay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    // Deactivate instead of destroying (default false).
    bool GetDeactiveOnly() const { return _deactiveOnly; }
    void SetDeactiveOnly(bool deactiveOnly) { _deactiveOnly = deactiveOnly; }
    // Deactivates the object with _deactiveOnly, else destroys it at the end of the frame.
    void Destruct();
    // Raised with the object each time the component is deactivated (destruction included).
    Engine::Event<Engine::SceneObject&> EventDestruct;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    float _delay = 0.0f;
    bool _deactiveOnly = false;
    Engine::Tween _tween;
};

} // namespace VxFramework
