/*
 * Runs a view's four transitions as two coroutines over one tween sequence that is built on first
 * use. Open and Reveal share ProcessOpen, Close and Block share ProcessClose, and a flag picks
 * which pair of events is raised. Each process first cancels the previous wait, then starts the
 * sequence and waits for the same length of time before its end event. _isBlocked links the two
 * sides, since an open that finishes under another view must not turn interaction back on.
 */
#include "framework/view/View.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/tasks/DelayType.h"
#include "engine/tasks/Waits.h"
#include "framework/view/ViewExtra.h"
#include "framework/view/ViewTransitionEntity.h"

namespace VxFramework {

void View::Open() {
    ProcessOpen(false).Forget();
}

void View::Close() {
    ProcessClose(false).Forget();
}

void View::Block() {
    _isBlocked = true;
    SetInteractable(false);
    if (_hideOnBlock) {
        ProcessClose(true).Forget();
    }
}

void View::Reveal() {
    // Cleared before the reveal starts, because ProcessOpen reads it at its end, and with a zero
    // duration that happens within this very call.
    _isBlocked = false;
    SetInteractable(true);
    if (_hideOnBlock) {
        ProcessOpen(true).Forget();
    }
}

bool View::GetInteractable() const {
    const Engine::CanvasGroup* group = Group();
    return group != nullptr && group->GetInteractable();
}

void View::SetInteractable(bool interactable) {
    if (Engine::CanvasGroup* group = Group()) {
        group->SetInteractable(interactable);
    }
}

void View::SetDurations(float openDuration, float closeDuration) {
    _openDuration = openDuration;
    _closeDuration = closeDuration;
}

void View::SetTransitionEntities(std::vector<Engine::Handle<ViewTransitionEntity>> entities) {
    _transitionEntities = std::move(entities);
}

Engine::Task<> View::ProcessOpen(bool isReveal) {
    // Ends the wait of a process still running before this one takes a token for its own.
    _cancelToken.Cancel();
    ConstructSequence();
    (isReveal ? _onRevealStart : _onOpenStart).Invoke();
    SceneObjectCached().SetActive(true);
    SetInteractable(false);
    if (_openDuration > 0.0f) {
        // The sequence is one unit long, so with 0.3 seconds the scale is about 3.33 and it
        // finishes in 0.3 seconds. The check above also keeps the division away from zero.
        _sequence->SetTimeScale(1.0f / _openDuration);
        _sequence->Complete();
        _sequence->Restart(true);
        _sequence->Play();
        // The wait is timed separately from the sequence. Both run on unscaled time, so they end
        // together even when game time is slowed or paused.
        co_await Engine::Delay(static_cast<double>(_openDuration), Engine::DelayType::Unscaled,
                               _cancelToken.Token());
    } else {
        _sequence->Complete();
    }
    (isReveal ? _onRevealEnd : _onOpenEnd).Invoke();
    // A view blocked while it opened stays under the view above it.
    if (!_isBlocked) {
        SetInteractable(true);
    }
}

Engine::Task<> View::ProcessClose(bool isHiding) {
    _cancelToken.Cancel();
    ConstructSequence();
    (isHiding ? _onHideStart : _onCloseStart).Invoke();
    SetInteractable(false);
    if (_closeDuration > 0.0f) {
        _sequence->SetTimeScale(1.0f / _closeDuration);
        // Jumps to the end first, so the backward play covers the whole transition even if an open
        // was cut short.
        _sequence->Complete();
        _sequence->PlayBackwards();
        co_await Engine::Delay(static_cast<double>(_closeDuration), Engine::DelayType::Unscaled,
                               _cancelToken.Token());
    } else {
        _sequence->Rewind(true);
    }
    if (isHiding) {
        // Raised before the deactivation, so listeners still find the view active.
        _onHideEnd.Invoke();
        SceneObjectCached().SetActive(false);
    } else {
        _onCloseEnd.Invoke();
    }
}

void View::ConstructSequence() {
    if (_sequence) {
        return;
    }
    _sequence = Engine::Sequence::Create(*this);
    const std::vector<ViewExtra*> extras = SceneObjectCached().GetComponents<ViewExtra>();
    if (extras.empty() && _transitionEntities.empty()) {
        // With nothing to animate, an empty interval keeps the sequence at the one-unit length
        // that the time scaling assumes.
        _sequence->AppendInterval(1.0f);
    } else {
        for (ViewExtra* extra : extras) {
            extra->Apply(*this);
        }
        for (const Engine::Handle<ViewTransitionEntity>& entity : _transitionEntities) {
            entity->Apply(*this);
        }
    }
    // Without auto-kill the finished sequence survives and can be replayed by later processes.
    _sequence->SetUnscaled(true).SetAutoKill(false);
}

Engine::CanvasGroup* View::Group() const {
    // Looked up on demand and cached; while none is found the search repeats on the next call, and
    // callers have to handle null.
    if (!_canvasGroup) {
        _canvasGroup = GetSceneObject().GetComponent<Engine::CanvasGroup>();
    }
    return _canvasGroup.Get();
}

void View::OnCreated() {
    ScriptBase::OnCreated();
    Group();
}

void View::OnDestroyed() {
    // Stops a pending process from resuming on a view that is being destroyed.
    _cancelToken.Cancel();
    if (_sequence) {
        _sequence->Kill(false);
    }
    ScriptBase::OnDestroyed();
}

void View::VisitFields(Engine::FieldVisitor& visitor) {
    // Only the authored settings and events are visited; the blocked flag, the sequence and the
    // token are runtime state.
    ScriptBase::VisitFields(visitor);
    Engine::VisitField(visitor, "_openDuration", _openDuration);
    Engine::VisitField(visitor, "_closeDuration", _closeDuration);
    Engine::VisitField(visitor, "_hideOnBlock", _hideOnBlock);
    Engine::VisitField(visitor, "_transitionEntities", _transitionEntities);
    Engine::VisitField(visitor, "_onOpenStart", _onOpenStart);
    Engine::VisitField(visitor, "_onOpenEnd", _onOpenEnd);
    Engine::VisitField(visitor, "_onCloseStart", _onCloseStart);
    Engine::VisitField(visitor, "_onCloseEnd", _onCloseEnd);
    Engine::VisitField(visitor, "_onRevealStart", _onRevealStart);
    Engine::VisitField(visitor, "_onRevealEnd", _onRevealEnd);
    Engine::VisitField(visitor, "_onHideStart", _onHideStart);
    Engine::VisitField(visitor, "_onHideEnd", _onHideEnd);
}

} // namespace VxFramework
