/*
 * Schedules Destruct on activation through a delayed call held in _tween, and on deactivation
 * raises EventDestruct and cancels that call.
 */
#include "framework/ui/SceneObjectAutoDestruct.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/World.h"
#include "engine/tween/VirtualTweens.h"

namespace VxFramework {

void SceneObjectAutoDestruct::Destruct() {
    if (_deactiveOnly) {
        // Switching the object off leads to OnDeactivate, so the event is raised on this path too
        // and a later activation starts a new countdown.
        GetSceneObject().SetActive(false);
    } else {
        GetWorld().Destroy(GetSceneObject());
    }
}

void SceneObjectAutoDestruct::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_delay", _delay);
    Engine::VisitField(visitor, "_deactiveOnly", _deactiveOnly);
}

void SceneObjectAutoDestruct::OnActivate() {
    ScriptBase::OnActivate();
    _tween.Kill();
    _tween = Engine::VirtualTweens::DelayedCall(*this, _delay, [this] { Destruct(); });
}

void SceneObjectAutoDestruct::OnDeactivate() {
    ScriptBase::OnDeactivate();
    if (!EventDestruct.Empty()) {
        EventDestruct.Raise(GetSceneObject());
    }
    _tween.Kill();
}

} // namespace VxFramework
