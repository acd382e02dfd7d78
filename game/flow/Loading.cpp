/*
 * Plays a timed progress display. StartLoading runs a tween from 0 to 1; its steps store the
 * progress and redraw the widgets, and its end raises the completion event. It starts by itself on
 * the first frame and may be started again later.
 */
#include "game/flow/Loading.h"

#include "engine/content/ActionRegistry.h"
#include "engine/content/FieldVisitor.h"
#include "engine/text/Format.h"
#include "engine/text/Rounding.h"
#include "engine/tween/VirtualTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

void Loading::RegisterActions() {
    Engine::ActionRegistry::Register<Loading>(
        "StartLoading", [](Loading& target, const Engine::ActionArgument&) { target.StartLoading(); });
}

void Loading::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_fillBar", _fillBar);
    Engine::VisitField(visitor, "_percentageText", _percentageText);
    Engine::VisitField(visitor, "_duration", _duration);
    Engine::VisitField(visitor, "_eventComplete", _eventComplete);
}

void Loading::SetWidgets(Engine::Image* fillBar, Engine::Text* percentageText) {
    _fillBar = fillBar;
    _percentageText = percentageText;
}

void Loading::OnBegin() {
    StartLoading();
}

void Loading::OnDestroyed() {
    // The tween's callbacks hold this, so the tween must not outlive the component.
    _tween.Kill();
}

void Loading::StartLoading() {
    _currentProgress = 0.0f;
    // Shows 0% at once, rather than leaving an earlier run's value up until the first step.
    UpdateUI();
    // Without this, a restart would leave two tweens writing the same progress, each raising the
    // completion event.
    _tween.Kill();
    _tween = Engine::VirtualTweens::Float(*this, _currentProgress, 1.0f, _duration,
                                          [this](float value) {
                                              _currentProgress = value;
                                              UpdateUI();
                                          })
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete([this] {
                     // Sets the exact end value and redraws before the event, since a listener may
                     // close the view.
                     _currentProgress = 1.0f;
                     UpdateUI();
                     _eventComplete.Invoke();
                 });
}

void Loading::UpdateUI() {
    if (Engine::Image* fillBar = _fillBar.Get()) {
        fillBar->SetFillAmount(_currentProgress);
    }
    if (Engine::Text* text = _percentageText.Get()) {
        // A progress of 0.125 gives 12.5 and shows 12%; 0.375 gives 37.5 and shows 38%.
        text->SetText(Engine::Format("Loading... {0}%", Engine::RoundToInt(_currentProgress * 100.0f)));
    }
}

} // namespace Game
