/*
 * Builds a tween sequence from _steps when it is first needed and passes play, restart and
 * activation requests on to it. InitSequence is the gate: it keeps an active sequence and
 * otherwise builds a new one, so the public calls and OnActivate run it before they use _sequence.
 * While steps are being added they call back into the cached getters for this object's own
 * components.
 */
#include "framework/animation_sequence/AnimationSequence.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"

namespace VxFramework {

Engine::Sequence AnimationSequence::GetSequence() {
    InitSequence();
    return _sequence;
}

void AnimationSequence::Play() {
    InitSequence();
    _sequence.Play();
}

void AnimationSequence::Restart() {
    InitSequence();
    _sequence.Restart(true);
}

Engine::Transform& AnimationSequence::GetTransformCached() {
    if (!_transform.IsAlive()) {
        _transform = &GetTransform();
    }
    return *_transform.Get();
}

// A missing component leaves the handle dead, so each call looks again and finds one that was
// added later.
Engine::RectTransform* AnimationSequence::GetUiRect() {
    if (!_uiRect.IsAlive()) {
        _uiRect = GetSceneObject().GetComponent<Engine::RectTransform>();
    }
    return _uiRect.Get();
}

Engine::Graphic* AnimationSequence::GetGraphic() {
    if (!_graphic.IsAlive()) {
        _graphic = GetSceneObject().GetComponent<Engine::Graphic>();
    }
    return _graphic.Get();
}

void AnimationSequence::InitSequence() {
    if (_sequence.IsActive()) {
        return;
    }
    _sequence.Kill();
    _sequence = Engine::Sequence::Create(*this);
    // Order matters: a transform step writes its end value to the target while being added, and
    // the next step reads it.
    for (AnimationSequenceStep& step : _steps) {
        step.AddToSequence(*this, _sequence);
    }
    _sequence.SetAutoKill(_isAutoKill)
        .SetLoops(_loopCount, _loopType)
        .SetDelay(_delay)
        .SetUpdate(_updateType, _isIndependentUpdate);
}

void AnimationSequence::OnActivate() {
    if (_actionOnEnable == ActionOnEnable::None) {
        return;
    }
    // The checks below are separate because actions can be combined: 18 (2 + 16) calls Restart,
    // then PlayBackwards.
    InitSequence();
    if (HasAction(_actionOnEnable, ActionOnEnable::Complete)) {
        _sequence.Complete();
    }
    if (HasAction(_actionOnEnable, ActionOnEnable::Restart)) {
        _sequence.Restart(true);
    }
    if (HasAction(_actionOnEnable, ActionOnEnable::PlayFoward)) {
        _sequence.PlayForward();
    }
    if (HasAction(_actionOnEnable, ActionOnEnable::PlayBackwards)) {
        _sequence.PlayBackwards();
    }
}

// Acts on the sequence as it stands without building one; None leaves it untouched.
void AnimationSequence::OnDeactivate() {
    if (HasAction(_actionOnDisable, ActionOnDisable::Pause)) {
        _sequence.Pause();
    }
    if (HasAction(_actionOnDisable, ActionOnDisable::Kill)) {
        _sequence.Kill();
    }
}

void AnimationSequence::OnDestroyed() {
    _sequence.Kill();
}

void AnimationSequence::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_steps", _steps);
    Engine::VisitField(visitor, "_isAutoKill", _isAutoKill);
    Engine::VisitField(visitor, "_actionOnEnable", _actionOnEnable);
    Engine::VisitField(visitor, "_actionOnDisable", _actionOnDisable);
    Engine::VisitField(visitor, "_loopCount", _loopCount);
    Engine::VisitField(visitor, "_loopType", _loopType);
    Engine::VisitField(visitor, "_updateType", _updateType);
    Engine::VisitField(visitor, "_isIndependentUpdate", _isIndependentUpdate);
    Engine::VisitField(visitor, "_delay", _delay);
}

} // namespace VxFramework
