/*
 * Plays a toast from a tween sequence that is kept and rewound for each message. Construct sets
 * the text, builds the sequence when none is active and restarts it. The sequence's last step
 * hands the object back to the pool, so whoever started the toast does not release it. The
 * sequence outlives each run and serves the object's next use, until OnDestroyed kills it.
 */
#include "game/common/GuiNotificationText.h"

#include <algorithm>
#include <functional>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/pool/PoolTemplateShared.h"

namespace Game {

void GuiNotificationText::OnCreated() {
    _canvasGroup = GetSceneObject().GetComponent<Engine::CanvasGroup>();
    // Missing components are logged but do not stop the toast: BuildSequence takes a height of 0
    // without the rectangle and leaves out the fades without the group.
    if (!_canvasGroup || GetSceneObject().GetComponent<Engine::RectTransform>() == nullptr) {
        Engine::Log::Error("GuiNotificationText on '" + GetSceneObject().GetName() +
                           "' needs a RectTransform and a CanvasGroup");
    }
}

void GuiNotificationText::OnDestroyed() {
    // The sequence's callbacks hold the object and its transform by raw pointer and reference, so
    // it must not run on after them.
    _sequence.Kill();
}

void GuiNotificationText::Construct(const std::string& text) {
    if (Engine::Text* label = _text.Get()) {
        label->SetText(text);
    }
    // Durations, eases and the toast's height are read while building, so later changes to them do
    // not reach a sequence that is still active.
    if (!_sequence.IsActive()) {
        BuildSequence();
    }
    _sequence.Restart();
    _sequence.Play();
}

float GuiNotificationText::TotalDuration() const {
    // The entry tweens run side by side, so just the longest counts: with the defaults, max(0.25,
    // 0.35, 0.4) + 0.5 + 0.9 = 1.8 s.
    return std::max({_scaleInDuration, _fadeInDuration, _moveInDuration}) + _holdDuration + _fadeOutDuration;
}

void GuiNotificationText::BuildSequence() {
    Engine::Transform& transform = GetTransform();
    const Engine::RectTransform* rect = GetSceneObject().GetComponent<Engine::RectTransform>();
    const float height = rect != nullptr ? rect->GetRect().Height : 0.0f;
    Engine::SceneObject* self = &GetSceneObject();

    Engine::Sequence sequence = Engine::Sequence::Create(*this);
    // The scale opens the entry and the fade and move join it. Each has an explicit start value,
    // because a reused object still carries the end state of its last run, such as an alpha of 0.
    sequence.Append(Engine::TransformTweens::Scale(transform, Engine::Vector3(1.0f), _scaleInDuration)
                        .SetFrom(Engine::Vector3(0.0f))
                        .SetEase(_scaleInEase));
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        sequence.Join(
            Engine::UiTweens::Fade(*group, 1.0f, _fadeInDuration).SetFrom(0.0f).SetEase(_fadeInEase));
    }
    // Each step rewrites y alone and keeps the current x and z. The fractions are taken relative
    // to half the height: a toast 100 high with the default (0.79, 0.88) moves from y = 29 to y =
    // 38.
    sequence.Join(Engine::TweenTo(transform, std::function<float()>([&transform] {
                                      return transform.GetLocalPosition().y;
                                  }),
                                  std::function<void(float)>([&transform](float y) {
                                      Engine::Vector3 position = transform.GetLocalPosition();
                                      position.y = y;
                                      transform.SetLocalPosition(position);
                                  }),
                                  height * (_moveInY.y - 0.5f), _moveInDuration)
                      .SetFrom(height * (_moveInY.x - 0.5f))
                      .SetEase(_moveInEase));
    // Appended rather than joined, so the hold begins when the longest entry tween has ended.
    sequence.AppendInterval(_holdDuration);
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        sequence.Append(
            Engine::UiTweens::Fade(*group, 0.0f, _fadeOutDuration).SetFrom(1.0f).SetEase(_fadeOutEase));
    } else {
        // Stands in for the fade out, so the release still comes at TotalDuration.
        sequence.AppendInterval(_fadeOutDuration);
    }
    sequence.AppendCallback([self] { VxFramework::PoolTemplateShared::Release(self); });
    // Without auto-kill turned off, the sequence would not remain for the next Construct to
    // restart.
    sequence.SetAutoKill(false).SetUnscaled(true);
    _sequence = sequence;
}

void GuiNotificationText::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_text", _text);
    Engine::VisitField(visitor, "_fadeInDuration", _fadeInDuration);
    Engine::VisitField(visitor, "_fadeInEase", _fadeInEase);
    Engine::VisitField(visitor, "_scaleInDuration", _scaleInDuration);
    Engine::VisitField(visitor, "_scaleInEase", _scaleInEase);
    Engine::VisitField(visitor, "_moveInY", _moveInY);
    Engine::VisitField(visitor, "_moveInDuration", _moveInDuration);
    Engine::VisitField(visitor, "_moveInEase", _moveInEase);
    Engine::VisitField(visitor, "_holdDuration", _holdDuration);
    Engine::VisitField(visitor, "_fadeOutDuration", _fadeOutDuration);
    Engine::VisitField(visitor, "_fadeOutEase", _fadeOutEase);
}

} // namespace Game
