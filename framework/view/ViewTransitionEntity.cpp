/*
 * Hands an element's transitions to the sequence of the view being built. All of them share one
 * duration and one insert time, so they run side by side.
 */
#include "framework/view/ViewTransitionEntity.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "framework/view/View.h"

namespace VxFramework {

void ViewTransitionEntity::Apply(View& view) {
    const Engine::Sequence* sequence = view.GetSequence();
    if (sequence == nullptr) {
        return;
    }
    for (const ViewTransitionSlot& slot : _transitions) {
        if (!slot.Transition) {
            continue;
        }
        const Engine::Tween tween = slot.Transition->GetTween(*this, _duration);
        if (!tween.IsActive()) {
            continue;
        }
        // With a duration of 0.5 and an insert time of 0.3, the tween covers 0.3 to 0.8 of the
        // sequence.
        if (_insertTime > 0.0f) {
            sequence->Insert(_insertTime, tween);
        } else {
            sequence->Join(tween);
        }
    }
}

Engine::RectTransform* ViewTransitionEntity::UiRect() {
    if (!_uiRect) {
        _uiRect = GetSceneObject().GetComponent<Engine::RectTransform>();
    }
    return _uiRect.Get();
}

void ViewTransitionEntity::SetTiming(float duration, float insertTime) {
    // A duration of 0.05 becomes 0.1 and 2 becomes 1; the insert time is stored unchanged.
    _duration = std::clamp(duration, 0.1f, 1.0f);
    _insertTime = insertTime;
}

void ViewTransitionEntity::AddTransition(std::shared_ptr<ViewTransition> transition) {
    ViewTransitionSlot slot;
    // The transition must not be null, and its kind has to be read before the pointer is moved
    // into the slot.
    slot.Kind = std::string(transition->Kind());
    slot.Transition = std::move(transition);
    _transitions.push_back(std::move(slot));
}

void ViewTransitionEntity::VisitFields(Engine::FieldVisitor& visitor) {
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_duration", _duration);
    Engine::VisitField(visitor, "_insertTime", _insertTime);
    Engine::VisitField(visitor, "_transitions", _transitions);
}

} // namespace VxFramework
