/*
 * Returns the object by way of deactivation: the timer merely switches it off, and OnDeactivate
 * does the release, so an early switch-off takes the same path.
 */
#include "game/common/PoolTemplateSharedAutoReturn.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/VirtualTweens.h"
#include "framework/pool/PoolTemplateShared.h"

namespace Game {

void PoolTemplateSharedAutoReturn::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_deactiveDelay", _deactiveDelay);
}

void PoolTemplateSharedAutoReturn::OnActivate() {
    // A timer left from an earlier activation would otherwise cut the new delay short.
    _tween.Kill();
    _tween = Engine::VirtualTweens::DelayedCall(*this, _deactiveDelay,
                                                [this] { GetSceneObject().SetActive(false); });
}

void PoolTemplateSharedAutoReturn::OnDeactivate() {
    ScriptBase::OnDeactivate();
    VxFramework::PoolTemplateShared::Release(&GetSceneObject());
    _tween.Kill();
}

} // namespace Game
