/*
 * Makes each tween by handing TweenTo a target, a way to read the value, a way to write it, an end
 * and a duration. Values with a matching getter and setter pass them as member pointers; the
 * colour and alpha of graphics and sprite views go through two shared templates, since both types
 * offer GetColor and SetColor.
 */
#include "engine/ui/UiTweens.h"

#include <functional>

#include "engine/tween/TweenTo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteView.h"

namespace Engine {

namespace {

// Alpha tweens of anything with GetColor / SetColor.
template <class T>
Tween FadeColorAlpha(T& target, float end, float duration) {
    // The lambdas run after this call has returned, so they copy a pointer. Binding the tween to
    // the target keeps that pointer from being used once the object is gone.
    T* object = &target;
    return TweenTo(static_cast<const Object&>(target),
                   std::function<float()>([object] { return object->GetColor().A; }),
                   std::function<void(float)>([object](float alpha) {
                       // Reading the whole colour afresh lets another change to red, green or blue
                       // survive: (1, 0, 0, 1) at alpha 0.25 is written as (1, 0, 0, 0.25).
                       Color color = object->GetColor();
                       color.A = alpha;
                       object->SetColor(color);
                   }),
                   end, duration);
}

template <class T>
Tween TweenColor(T& target, const Color& end, float duration) {
    // All four channels are written, so a fade running on the same target competes for alpha, and
    // the later write stands.
    T* object = &target;
    return TweenTo(
        static_cast<const Object&>(target), std::function<Color()>([object] { return object->GetColor(); }),
        std::function<void(Color)>([object](Color color) { object->SetColor(color); }), end, duration);
}

} // namespace

Tween UiTweens::AnchorPos(RectTransform& target, const Vector2& end, float duration, bool snapping) {
    return TweenTo(target, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                   duration)
        .SetSnapping(snapping);
}

Tween UiTweens::AnchorPos3D(RectTransform& target, const Vector3& end, float duration, bool snapping) {
    return TweenTo(target, &RectTransform::GetAnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, end,
                   duration)
        .SetSnapping(snapping);
}

Tween UiTweens::SizeDelta(RectTransform& target, const Vector2& end, float duration, bool snapping) {
    return TweenTo(target, &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta, end, duration)
        .SetSnapping(snapping);
}

Tween UiTweens::Fade(CanvasGroup& target, float end, float duration) {
    return TweenTo(target, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, end, duration);
}

Tween UiTweens::ColorTo(Graphic& target, const Color& end, float duration) {
    return TweenColor(target, end, duration);
}

Tween UiTweens::Fade(Graphic& target, float end, float duration) {
    return FadeColorAlpha(target, end, duration);
}

Tween UiTweens::ColorTo(SpriteView& target, const Color& end, float duration) {
    return TweenColor(target, end, duration);
}

Tween UiTweens::Fade(SpriteView& target, float end, float duration) {
    return FadeColorAlpha(target, end, duration);
}

} // namespace Engine
