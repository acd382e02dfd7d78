/*
 * Plays one item's flight and reports its end. Construct creates an empty sequence, lets each step
 * of the config add its tween to it, and attaches the arrival handling. The same item is
 * constructed again each time it is reused from the pool.
 */
#include "framework/collect/VxCollectItem.h"

#include "engine/content/FieldVisitor.h"
#include "framework/collect/VxCollectConfig.h"
#include "framework/collect/VxCollectDestination.h"
#include "framework/pool/PoolTemplateShared.h"

namespace VxFramework {

Engine::RectTransform* VxCollectItem::GetUiRect() {
    // The flag, not the handle, marks the lookup as done, so an item without a rectangle is not
    // searched again.
    if (!_uiRectLooked) {
        _uiRect = GetSceneObject().GetComponent<Engine::RectTransform>();
        _uiRectLooked = true;
    }
    return _uiRect.Get();
}

void VxCollectItem::Construct(VxCollectConfig& config, VxCollectDestination& destination,
                              std::function<void()> onArrived) {
    // The destination and the new sequence must both be set before the steps are applied, as the
    // steps read them back from the item.
    _destination = &destination;
    _sequence.Kill();
    _sequence = Engine::Sequence::Create(*this);
    for (VxCollectStep& step : config.GetSteps()) {
        step.Apply(*this);
    }
    _sequence.OnComplete([this, onArrived = std::move(onArrived)] {
        // The destination counts the item before the burst does, so the final progress is raised
        // before the end event. If the destination is gone, the burst is still told and can
        // finish.
        if (VxCollectDestination* target = _destination.Get()) {
            target->Collect();
        }
        if (onArrived) {
            onArrived();
        }
        PoolTemplateShared::Release(&GetSceneObject());
        _eventCollected.Invoke();
    });
    _eventConstructed.Invoke();
}

void VxCollectItem::OnDestroyed() {
    // The completion callback captures this, so the sequence must not outlive the item.
    _sequence.Kill();
}

void VxCollectItem::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_eventConstructed", _eventConstructed);
    Engine::VisitField(visitor, "_eventCollected", _eventCollected);
}

} // namespace VxFramework
