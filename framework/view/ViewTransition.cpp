/*
 * Turns authored transition settings into tweens. A slot reads its kind from content, has Make
 * create the matching object and lets that object read its own fields. Later GetTween samples the
 * element's current value, picks the start and end from the keep flags and builds a tween with the
 * chosen ease. With both flags set the tween runs from the current value to itself, so it takes up
 * time without a visible change.
 */
#include "framework/view/ViewTransition.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/ColorField.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/view/ViewTransitionEntity.h"

namespace VxFramework {

// The keys must match what each class returns from Kind(), since a slot saves that string and
// comes back through here on loading. A new kind needs a branch here as well as its class.
std::shared_ptr<ViewTransition> ViewTransition::Make(std::string_view kind) {
    if (kind == "CanvasGroup") {
        return std::make_shared<ViewTransitionCanvasGroup>();
    }
    if (kind == "Image") {
        return std::make_shared<ViewTransitionImage>();
    }
    if (kind == "TransformMove") {
        return std::make_shared<ViewTransitionTransformMove>();
    }
    if (kind == "TransformRotate") {
        return std::make_shared<ViewTransitionTransformRotate>();
    }
    if (kind == "TransformScale") {
        return std::make_shared<ViewTransitionTransformScale>();
    }
    return nullptr;
}

void ViewTransitionSlot::VisitFields(Engine::FieldVisitor& visitor) {
    // When saving, the object decides the key, so a Kind string that has gone stale is corrected
    // before it is written.
    if (Transition && !visitor.IsLoading()) {
        Kind = std::string(Transition->Kind());
    }
    Engine::VisitField(visitor, "kind", Kind);
    // The key is read before the other fields because it decides which class reads them. An object
    // of the same kind is kept and its fields are loaded in place; a slot holding "CanvasGroup"
    // that loads "Image" gets a new object with that kind's defaults.
    if (visitor.IsLoading() && (!Transition || Transition->Kind() != Kind)) {
        Transition = ViewTransition::Make(Kind);
        if (!Transition) {
            visitor.ReportError("kind", "unknown view transition kind '" + Kind + "'");
            // The slot is left without a transition, which ViewTransitionEntity::Apply skips.
            return;
        }
    }
    if (Transition) {
        Transition->VisitFields(visitor);
    }
}

void ViewTransitionCanvasGroup::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_ease", _ease);
    Engine::VisitField(visitor, "_keepEnd", _keepEnd);
    Engine::VisitField(visitor, "_alphaEnd", _alphaEnd);
    Engine::VisitField(visitor, "_keepStart", _keepStart);
    Engine::VisitField(visitor, "_alphaStart", _alphaStart);
}

void ViewTransitionImage::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_ease", _ease);
    Engine::VisitField(visitor, "_keepEnd", _keepEnd);
    Engine::VisitField(visitor, "_colorEnd", _colorEnd);
    Engine::VisitField(visitor, "_keepStart", _keepStart);
    Engine::VisitField(visitor, "_colorStart", _colorStart);
}

// Move and scale use this field set as it is; rotate calls it and then adds its mode.
void ViewTransitionTransform::VisitFields(Engine::FieldVisitor& visitor) {
    Engine::VisitField(visitor, "_ease", _ease);
    Engine::VisitField(visitor, "_keepEnd", _keepEnd);
    Engine::VisitField(visitor, "_valueEnd", _valueEnd);
    Engine::VisitField(visitor, "_keepStart", _keepStart);
    Engine::VisitField(visitor, "_valueStart", _valueStart);
}

void ViewTransitionTransformRotate::VisitFields(Engine::FieldVisitor& visitor) {
    ViewTransitionTransform::VisitFields(visitor);
    Engine::VisitField(visitor, "_rotateMode", _rotateMode);
}

// The parameters run start then end, while the initialisers follow the fields' declaration order,
// end first. The two neighbouring flags are both bool, so swapping them at a call site still
// compiles.
ViewTransitionCanvasGroup::ViewTransitionCanvasGroup(float alphaStart, float alphaEnd, bool keepStart,
                                                     bool keepEnd, Engine::Ease ease)
    : _ease(ease), _keepEnd(keepEnd), _alphaEnd(alphaEnd), _keepStart(keepStart), _alphaStart(alphaStart) {}

Engine::Tween ViewTransitionCanvasGroup::GetTween(ViewTransitionEntity& entity, float duration) {
    Engine::CanvasGroup* group = entity.GetSceneObject().GetComponent<Engine::CanvasGroup>();
    if (group == nullptr) {
        return {};
    }
    // Sampled once before the tween exists, so applying the start value cannot alter a kept end.
    // With the defaults, a group at alpha 0.8 fades from 0 to 0.8.
    const float current = group->GetAlpha();
    return Engine::TweenTo(*group, &Engine::CanvasGroup::GetAlpha, &Engine::CanvasGroup::SetAlpha,
                           _keepEnd ? current : _alphaEnd, duration)
        .SetFrom(_keepStart ? current : _alphaStart)
        .SetEase(_ease);
}

ViewTransitionImage::ViewTransitionImage(const Engine::Color& colorStart, const Engine::Color& colorEnd,
                                         bool keepStart, bool keepEnd, Engine::Ease ease)
    : _ease(ease), _keepEnd(keepEnd), _colorEnd(colorEnd), _keepStart(keepStart), _colorStart(colorStart) {}

Engine::Tween ViewTransitionImage::GetTween(ViewTransitionEntity& entity, float duration) {
    Engine::Image* image = entity.GetSceneObject().GetComponent<Engine::Image>();
    if (image == nullptr) {
        return {};
    }
    // The whole colour is tweened, alpha included: by default a red image starts white and ends
    // red.
    const Engine::Color current = image->GetColor();
    return Engine::TweenTo(*image, &Engine::Image::GetColor, &Engine::Image::SetColor,
                           _keepEnd ? current : _colorEnd, duration)
        .SetFrom(_keepStart ? current : _colorStart)
        .SetEase(_ease);
}

ViewTransitionTransform::ViewTransitionTransform(const glm::vec3& valueStart, const glm::vec3& valueEnd,
                                                 bool keepStart, bool keepEnd, Engine::Ease ease)
    : _ease(ease), _keepEnd(keepEnd), _valueEnd(valueEnd), _keepStart(keepStart), _valueStart(valueStart) {}

Engine::Tween ViewTransitionTransformMove::GetTween(ViewTransitionEntity& entity, float duration) {
    // The move kind needs a UI element: an entity without one is an authoring error.
    Engine::RectTransform& rect = *entity.UiRect();
    // With a start of (0, -300, 0), the end kept and the element at (0, 50, 0), it travels up 350
    // units to its authored place.
    const glm::vec3 current = rect.GetAnchoredPosition3D();
    return Engine::TweenTo(rect, &Engine::RectTransform::GetAnchoredPosition3D,
                           &Engine::RectTransform::SetAnchoredPosition3D, EndValue(current), duration)
        .SetFrom(StartValue(current))
        .SetEase(GetEase());
}

ViewTransitionTransformRotate::ViewTransitionTransformRotate(const glm::vec3& valueStart,
                                                             const glm::vec3& valueEnd, bool keepStart,
                                                             bool keepEnd, Engine::Ease ease,
                                                             Engine::RotateMode rotateMode)
    : ViewTransitionTransform(valueStart, valueEnd, keepStart, keepEnd, ease), _rotateMode(rotateMode) {}

Engine::Tween ViewTransitionTransformRotate::GetTween(ViewTransitionEntity& entity, float duration) {
    Engine::Transform& transform = entity.GetTransform();
    // glm gives the angles in radians, while the authored values are degrees, hence the
    // conversion. A quaternion holds no full turns, so a kept value comes back as an equivalent
    // angle: a plain 270 degree turn about z reads as -90. Turns beyond a full circle therefore
    // have to come from the authored values.
    const glm::vec3 current = glm::degrees(glm::eulerAngles(transform.GetLocalRotation()));
    return Engine::TransformTweens::LocalRotate(transform, EndValue(current), duration, _rotateMode)
        .SetFrom(StartValue(current))
        .SetEase(GetEase());
}

Engine::Tween ViewTransitionTransformScale::GetTween(ViewTransitionEntity& entity, float duration) {
    Engine::Transform& transform = entity.GetTransform();
    // With a zero start and the end kept, the element grows from nothing to its own scale,
    // whatever that is.
    const glm::vec3 current = transform.GetLocalScale();
    return Engine::TransformTweens::Scale(transform, EndValue(current), duration)
        .SetFrom(StartValue(current))
        .SetEase(GetEase());
}

} // namespace VxFramework
