/*
 * Finds a graphic's rect and canvas and works out its drawn colour from its own colour, the
 * cross-fade tint and the canvas groups. A fade needs no update per frame: StartFade stores its
 * ends and start time, and GetCrossFadeColor computes the tint on each read.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform& Graphic::GetRectTransform() const {
    return RectTransform::Require(GetSceneObject());
}

// The search starts at the graphic's own object and passes over disabled canvases.
Canvas* Graphic::GetCanvas() const {
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->GetParent()) {
        for (Canvas* canvas : t->GetSceneObject().GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    if (!useAlpha) {
        // Takes the alpha of this moment, so an alpha fade still running stops where it is.
        to.A = GetCrossFadeColor().A;
    }
    StartFade(to, duration, ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color to = GetCrossFadeColor();
    to.A = alpha;
    StartFade(to, duration, ignoreTimeScale);
}

Color Graphic::GetCrossFadeColor() const {
    // An instant fade returns here, which also keeps the division below from a zero duration.
    if (_fade.Duration <= 0.0f) {
        return _fade.To;
    }
    const double elapsed = Now(_fade.Unscaled) - _fade.Start;
    const float t = Mathf::Clamp01(static_cast<float>(elapsed / _fade.Duration));
    return t >= 1.0f ? _fade.To : Color::Lerp(_fade.From, _fade.To, t);
}

Color Graphic::GetDrawColor() const {
    Color color = _color * GetCrossFadeColor();
    color.A *= CanvasGroup::CombinedAlpha(GetTransform());
    return color;
}

void Graphic::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_color", _color);
    VisitField(visitor, "_raycastTarget", _raycastTarget);
}

void Graphic::OnCreated() {
    RectTransform::Require(GetSceneObject());
}

double Graphic::Now(bool unscaled) const {
    const TimeState& time = GetWorld().GetTime();
    return unscaled ? time.UnscaledTimeSinceStart : time.TimeSinceStart;
}

void Graphic::StartFade(const Color& target, float duration, bool ignoreTimeScale) {
    // Must be read before the other fields change, as it evaluates the old fade. Halfway through
    // an alpha fade from 1 to 0, a new fade starts at 0.5, without a jump.
    _fade.From = GetCrossFadeColor();
    _fade.To = target;
    _fade.Start = Now(ignoreTimeScale);
    _fade.Duration = duration > 0.0f ? duration : 0.0f;
    _fade.Unscaled = ignoreTimeScale;
}

} // namespace Engine
