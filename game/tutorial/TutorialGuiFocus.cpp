/*
 * Places a ring over a target control and animates its size to draw attention to it. Focus does
 * the placing by reparenting the ring twice, then passes the target's size to DoAnimation, which
 * owns the single tween. Both reach the ring's rectangle through UiRect, which finds it on first
 * use and caches it.
 */
#include "game/tutorial/TutorialGuiFocus.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenTo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void TutorialGuiFocus::Focus(Engine::RectTransform* target, Engine::Transform* parent) {
    if (target == nullptr) {
        Engine::Log::Error("TutorialGuiFocus on " + GetSceneObject().GetName() + ": no target to focus");
        return;
    }
    Engine::RectTransform* rect = UiRect();
    if (rect == nullptr) {
        return;
    }
    Engine::Transform& self = GetTransform();
    Engine::Transform& targetTransform = target->GetTransform();
    // Being a child of the target for a moment makes the zero anchored position below relative to
    // the target's rectangle, wherever the target sits in the hierarchy.
    self.SetParent(&targetTransform, true);
    rect->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
    // Passing true keeps the world position, so the ring stays on the target after leaving it.
    // Swapping this with the previous step would place the ring relative to the new parent
    // instead.
    self.SetParent(parent != nullptr ? parent : targetTransform.GetParent(), true);
    const Engine::Rect size = target->GetRect();
    DoAnimation(size.Width, size.Height);
}

void TutorialGuiFocus::DoAnimation(float width, float height) {
    Engine::RectTransform* rect = UiRect();
    if (rect == nullptr) {
        return;
    }
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Horizontal, _startSize);
    rect->SetSizeWithCurrentAnchors(Engine::RectAxis::Vertical, _startSize);
    // An older shrink would write the same size delta as the new one, so it has to end before its
    // handle is replaced.
    _tween.Kill();
    // Padding is added once to each dimension, not once per side: a 200 by 80 target with padding
    // 20 ends at 220 by 100.
    const Engine::Vector2 end(width + _padding, height + _padding);
    _tween = Engine::TweenTo(*rect, &Engine::RectTransform::GetSizeDelta,
                             &Engine::RectTransform::SetSizeDelta, end, _duration)
                 .SetEase(_ease);
}

Engine::RectTransform* TutorialGuiFocus::UiRect() {
    // A failed lookup is not remembered, so the next call searches and logs again.
    if (!_uiRect) {
        _uiRect = GetSceneObject().GetComponent<Engine::RectTransform>();
        if (!_uiRect) {
            Engine::Log::Error("TutorialGuiFocus on " + GetSceneObject().GetName() + ": no RectTransform");
        }
    }
    return _uiRect.Get();
}

Engine::Image* TutorialGuiFocus::GetImage() {
    if (!_image) {
        _image = GetSceneObject().GetComponent<Engine::Image>();
    }
    return _image.Get();
}

// These values are read when DoAnimation starts a shrink, so call this before Focus; a shrink
// already running keeps its old settings.
void TutorialGuiFocus::SetAnimation(float duration, Engine::Ease ease, float padding, float startSize) {
    _duration = duration;
    _ease = ease;
    _padding = padding;
    _startSize = startSize;
}

void TutorialGuiFocus::OnDestroyed() {
    // The tween writes to the ring's rectangle, so it must not outlive this component.
    _tween.Kill();
    Engine::Component::OnDestroyed();
}

void TutorialGuiFocus::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_duration", _duration);
    Engine::VisitField(visitor, "_ease", _ease);
    Engine::VisitField(visitor, "_padding", _padding);
    Engine::VisitField(visitor, "_startSize", _startSize);
    Engine::VisitField(visitor, "_image", _image);
    Engine::VisitField(visitor, "_uiRect", _uiRect);
}

} // namespace Game
