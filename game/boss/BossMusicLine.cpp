/*
 * Fades both ends of a line by tweening the renderer's start and end colours together. FadeIn and
 * FadeOut only choose the colours, duration and ease, and FadeTo does the work. Both share one
 * tween handle, so the latest request wins. The renderer is looked up in OnCreated, and a fade
 * asked for without one does nothing.
 */
#include "game/boss/BossMusicLine.h"

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTo.h"

namespace Game {

void BossMusicLine::OnCreated() {
    _line = GetSceneObject().GetComponent<Engine::LineRenderer>();
}

void BossMusicLine::OnDestroyed() {
    _tween.Kill();
}

void BossMusicLine::Construct(const glm::vec3& start, const glm::vec3& end) {
    if (Engine::LineRenderer* line = _line.Get()) {
        // Only the points change here; the colours and a running fade are left alone.
        line->SetPositions({start, end});
    }
}

void BossMusicLine::FadeIn() {
    FadeTo(_colorOn1, _colorOn2, _fadeInDuration, _fadeInEase);
}

void BossMusicLine::FadeOut() {
    FadeTo(_colorOff1, _colorOff2, _fadeOutDuration, _fadeOutEase);
}

// The two colours are the targets for the line's two ends, not the beginning and end of the fade.
void BossMusicLine::FadeTo(const Engine::Color& start, const Engine::Color& end, float duration,
                           Engine::Ease ease) {
    // Two live fades would both write the same colours. The new one sets out from the colours the
    // line has now, so a fade cut short at alpha 0.4 continues from 0.4.
    _tween.Kill();
    Engine::LineRenderer* line = _line.Get();
    if (line == nullptr) {
        return;
    }
    // Join runs the second tween beside the first, so a duration of 0.25 takes 0.25 s in all, not
    // 0.5.
    _tween = Engine::Sequence::Create(*this)
                 .Append(Engine::TweenTo(*line, &Engine::LineRenderer::GetStartColor,
                                         &Engine::LineRenderer::SetStartColor, start, duration)
                             .SetEase(ease))
                 .Join(Engine::TweenTo(*line, &Engine::LineRenderer::GetEndColor,
                                       &Engine::LineRenderer::SetEndColor, end, duration)
                           .SetEase(ease));
}

void BossMusicLine::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_fadeInDuration", _fadeInDuration);
    Engine::VisitField(visitor, "_fadeInEase", _fadeInEase);
    Engine::VisitField(visitor, "_fadeOutDuration", _fadeOutDuration);
    Engine::VisitField(visitor, "_fadeOutEase", _fadeOutEase);
    Engine::VisitField(visitor, "_colorOn1", _colorOn1);
    Engine::VisitField(visitor, "_colorOn2", _colorOn2);
    Engine::VisitField(visitor, "_colorOff1", _colorOff1);
    Engine::VisitField(visitor, "_colorOff2", _colorOff2);
}

} // namespace Game
