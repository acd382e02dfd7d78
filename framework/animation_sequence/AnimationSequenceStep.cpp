/*
 * Turns one configured step into a tween, callback or pause and places it in a sequence.
 * AddToSequence handles callbacks and pauses itself; for the other kinds it calls GetTween, which
 * finds the target, reads its current value and works out start, end and duration, and then it
 * applies the shared ease, clock and loop settings. An inactive tween means the step is skipped.
 * Transform kinds also write their end value to the target during the build, so steps have to be
 * added in list order. VisitFields reads _kind first and visits only the fields that kind uses.
 */
#include "framework/animation_sequence/AnimationSequenceStep.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteView.h"
#include "framework/animation_sequence/AnimationSequence.h"
#include "framework/extensions/ExtensionsColor.h"

namespace VxFramework {

namespace {

// Shortest duration VisitFields leaves on an action step.
constexpr float s_minDuration = 0.01f;

std::string KindName(AnimationSequenceStep::Kind kind) {
    return std::string(Engine::EnumToString(kind));
}

} // namespace

// With _isSelf set, _owner is ignored. Otherwise the result is null when _owner refers to no live
// object, which GetTween reports.
Engine::SceneObject* AnimationSequenceStep::TargetObject(AnimationSequence& animationSequence) const {
    return _isSelf ? &animationSequence.GetSceneObject() : _owner.Get();
}

// The start value is read while the sequence is being built, not when the step's turn comes, and
// is handed over through SetFrom. The result is an inactive tween when there is nothing to
// animate.
Engine::Tween AnimationSequenceStep::GetTween(AnimationSequence& animationSequence) {
    Engine::SceneObject* object = TargetObject(animationSequence);
    if (object == nullptr) {
        Engine::Log::Warning("AnimationSequence on '" + animationSequence.GetSceneObject().GetName() +
                             "': a " + KindName(_kind) + " step has no target; skipped");
        return {};
    }
    // Shared exit for a target that lacks the component; the empty tween makes AddToSequence drop
    // the step. It can name the object because null was ruled out above.
    const auto missing = [&]() -> Engine::Tween {
        Engine::Log::Warning("AnimationSequence on '" + animationSequence.GetSceneObject().GetName() +
                             "': '" + object->GetName() + "' has no component for a " + KindName(_kind) +
                             " step; skipped");
        return {};
    };

    switch (_kind) {
    case Kind::CanvasGroup: {
        auto* group = object->GetComponent<Engine::CanvasGroup>();
        if (group == nullptr) {
            return missing();
        }
        // With the group at 0.4 and _alpha at 0.5, a relative step ends at 0.9 and an absolute one
        // at 0.5. _alphaStart is used as it stands in both modes.
        const float current = group->GetAlpha();
        const float end = _relative ? current + _alpha : _alpha;
        return Engine::TweenTo(*group, &Engine::CanvasGroup::GetAlpha, &Engine::CanvasGroup::SetAlpha, end,
                               DurationFor(std::abs(_alpha - current)))
            .SetFrom(_changeStartValue ? _alphaStart : current);
    }
    case Kind::GraphicColor:
    case Kind::SpriteView: {
        // Held as the common base so that one null check serves both kinds. The casts further down
        // return to the type chosen by the same _kind.
        Engine::Object* target = nullptr;
        Engine::Color current;
        if (_kind == Kind::GraphicColor) {
            // The cached getter looks only at the sequence's own object, so it can be used only
            // when _isSelf is set.
            Engine::Graphic* graphic =
                _isSelf ? animationSequence.GetGraphic() : object->GetComponent<Engine::Graphic>();
            target = graphic;
            current = graphic != nullptr ? graphic->GetColor() : Engine::Color();
        } else {
            auto* view = object->GetComponent<Engine::SpriteView>();
            target = view;
            current = view != nullptr ? view->GetColor() : Engine::Color();
        }
        if (target == nullptr) {
            return missing();
        }
        const Engine::Color end = _relative ? current + _color : _color;
        const float duration =
            DurationFor(std::abs(ExtensionsColor::Magnitude(_color) - ExtensionsColor::Magnitude(current)));
        Engine::Tween tween =
            _kind == Kind::GraphicColor
                ? Engine::TweenTo(*static_cast<Engine::Graphic*>(target), &Engine::Graphic::GetColor,
                                  &Engine::Graphic::SetColor, end, duration)
                : Engine::TweenTo(*static_cast<Engine::SpriteView*>(target), &Engine::SpriteView::GetColor,
                                  &Engine::SpriteView::SetColor, end, duration);
        return tween.SetFrom(_changeStartValue ? _colorStart : current);
    }
    case Kind::UiRectAnchorPos:
    case Kind::UiRectAnchorPos3D: {
        Engine::RectTransform* rect =
            _isSelf ? animationSequence.GetUiRect() : object->GetComponent<Engine::RectTransform>();
        if (rect == nullptr) {
            return missing();
        }
        if (_kind == Kind::UiRectAnchorPos) {
            const glm::vec2 current = rect->GetAnchoredPosition();
            // Narrowing to two components drops the z of _value; the 3D kind below keeps it in the
            // end position.
            const glm::vec2 value(_value);
            const glm::vec2 end = _relative ? current + value : value;
            return Engine::TweenTo(*rect, &Engine::RectTransform::GetAnchoredPosition,
                                   &Engine::RectTransform::SetAnchoredPosition, end,
                                   DurationFor(glm::distance(value, current)))
                .SetSnapping(_snapping)
                .SetFrom(_changeStartValue ? glm::vec2(_valueStart) : current);
        }
        const glm::vec3 current = rect->GetAnchoredPosition3D();
        const glm::vec3 end = _relative ? current + _value : _value;
        return Engine::TweenTo(*rect, &Engine::RectTransform::GetAnchoredPosition3D,
                               &Engine::RectTransform::SetAnchoredPosition3D, end,
                               DurationFor(glm::distance(glm::vec2(_value), glm::vec2(current))))
            .SetSnapping(_snapping)
            .SetFrom(_changeStartValue ? _valueStart : current);
    }
    case Kind::TransformMove:
    case Kind::TransformRotate:
    case Kind::TransformScale: {
        Engine::Transform& transform =
            _isSelf ? animationSequence.GetTransformCached() : object->GetTransform();
        glm::vec3 current;
        if (_kind == Kind::TransformMove) {
            current = transform.GetLocalPosition();
        } else if (_kind == Kind::TransformRotate) {
            // Rotation is handled as Euler angles so that _value and _valueStart can be added axis
            // by axis.
            current = Engine::Quat::ToEuler(transform.GetLocalRotation());
        } else {
            current = transform.GetLocalScale();
        }
        // Relative mode shifts both ends. With current 10, _valueStart -2 and _value 5 on one
        // axis, the tween runs from 8 to 15; in absolute mode it runs from -2 to 5. Without
        // _changeStartValue it starts at 10 in either mode.
        const glm::vec3 end = _relative ? current + _value : _value;
        const glm::vec3 start =
            _changeStartValue ? (_relative ? current + _valueStart : _valueStart) : current;
        const float duration = DurationFor(glm::distance(_value, current));
        // The end is written now so the next step on this transform starts from it, so the start is
        // always given explicitly.
        if (_kind == Kind::TransformMove) {
            Engine::Tween tween =
                Engine::TransformTweens::LocalMove(transform, end, duration, _snapping).SetFrom(start);
            // Two relative moves of 10 starting at 0 thus become 0 to 10 and 10 to 20. The write
            // happens during the build, so even asking for the sequence without playing it changes
            // the transform.
            transform.SetLocalPosition(end);
            return tween;
        }
        if (_kind == Kind::TransformRotate) {
            Engine::Tween tween =
                Engine::TransformTweens::LocalRotate(transform, end, duration, _rotateMode).SetFrom(start);
            // The next rotation step reads this back through ToEuler, which need not return the
            // same numbers, since different Euler angles can describe one rotation.
            transform.SetLocalRotation(Engine::Quat::Euler(end));
            return tween;
        }
        Engine::Tween tween = Engine::TransformTweens::Scale(transform, end, duration).SetFrom(start);
        transform.SetLocalScale(end);
        return tween;
    }
    // These kinds have no tween; AddToSequence deals with them before it would call GetTween.
    case Kind::Callback:
    case Kind::Interval:
        break;
    }
    return {};
}

void AnimationSequenceStep::AddToSequence(AnimationSequence& animationSequence,
                                          const Engine::Sequence& sequence) {
    if (_kind == Kind::Callback) {
        // The callback is copied into the closure, so the sequence does not depend on this step
        // object staying in place.
        auto raise = [callback = _callback] { callback.Invoke(); };
        if (_isInserted) {
            sequence.InsertCallback(_insertTime, std::move(raise));
        } else {
            sequence.AppendCallback(std::move(raise));
        }
        return;
    }
    // A pause goes to the end of the sequence whatever the insertion fields say.
    if (_kind == Kind::Interval) {
        sequence.AppendInterval(_duration);
        return;
    }
    const Engine::Tween tween = GetTween(animationSequence);
    // A step without a target or component adds no time, and the steps after it are still added.
    if (!tween.IsActive()) {
        return;
    }
    tween.SetEase(_ease).SetUpdate(_updateType, _isIndependentUpdate).SetLoops(_loopTime, _loopType);
    // _insertTime counts only for Insert. Append and Join take their place from what the sequence
    // already holds, so the order of the steps decides the timing.
    switch (_addType) {
    case AddType::Append:
        sequence.Append(tween);
        break;
    case AddType::Join:
        sequence.Join(tween);
        break;
    case AddType::Insert:
        sequence.Insert(_insertTime, tween);
        break;
    }
}

void AnimationSequenceStep::VisitFields(Engine::FieldVisitor& visitor) {
    // Has to come first, because the branches below choose the remaining fields by it.
    Engine::VisitField(visitor, "_kind", _kind);
    if (!IsAction()) {
        if (_kind == Kind::Callback) {
            Engine::VisitField(visitor, "_isInserted", _isInserted);
            Engine::VisitField(visitor, "_insertTime", _insertTime);
            Engine::VisitField(visitor, "_callback", _callback);
            // The limit is applied after the field is visited, when saving as well as when
            // loading; -1 becomes 0.
            _insertTime = std::max(_insertTime, 0.0f);
        } else {
            // A pause defaults to no time, unlike an action's second.
            if (visitor.IsLoading()) {
                _duration = 0.0f;
            }
            Engine::VisitField(visitor, "_duration", _duration);
            _duration = std::max(_duration, 0.0f);
        }
        return;
    }
    Engine::VisitField(visitor, "_addType", _addType);
    Engine::VisitField(visitor, "_insertTime", _insertTime);
    Engine::VisitField(visitor, "_isSelf", _isSelf);
    Engine::VisitField(visitor, "_owner", _owner);
    Engine::VisitField(visitor, "_isSpeedBased", _isSpeedBased);
    Engine::VisitField(visitor, "_duration", _duration);
    // A duration of 0 becomes 0.01 here, whereas a pause may last 0.
    _duration = std::max(_duration, s_minDuration);
    Engine::VisitField(visitor, "_ease", _ease);
    Engine::VisitField(visitor, "_updateType", _updateType);
    Engine::VisitField(visitor, "_isIndependentUpdate", _isIndependentUpdate);
    Engine::VisitField(visitor, "_loopTime", _loopTime);
    Engine::VisitField(visitor, "_loopType", _loopType);
    Engine::VisitField(visitor, "_relative", _relative);
    Engine::VisitField(visitor, "_changeStartValue", _changeStartValue);
    switch (_kind) {
    case Kind::CanvasGroup:
        Engine::VisitField(visitor, "_alphaStart", _alphaStart);
        Engine::VisitField(visitor, "_alpha", _alpha);
        // Both alphas are held to 0 to 1, so 1.5 is kept as 1.
        _alphaStart = std::clamp(_alphaStart, 0.0f, 1.0f);
        _alpha = std::clamp(_alpha, 0.0f, 1.0f);
        break;
    case Kind::GraphicColor:
    case Kind::SpriteView:
        // Colours use the same content names as the vector kinds but land in their own members, so
        // changing _kind in content also changes how _valueStart and _value are read.
        Engine::VisitField(visitor, "_valueStart", _colorStart);
        Engine::VisitField(visitor, "_value", _color);
        break;
    default:
        Engine::VisitField(visitor, "_valueStart", _valueStart);
        Engine::VisitField(visitor, "_value", _value);
        // Rotation has a mode in place of snapping, and scale has neither. This matches GetTween,
        // which passes _snapping on for the move and anchor kinds and _rotateMode for rotation.
        if (_kind == Kind::TransformRotate) {
            Engine::VisitField(visitor, "_rotateMode", _rotateMode);
        } else if (_kind != Kind::TransformScale) {
            Engine::VisitField(visitor, "_snapping", _snapping);
        }
        break;
    }
}

} // namespace VxFramework
