#pragma once
// Tweens of UI values: anchored positions, size deltas, canvas-group alpha and the colour of graphics
// and sprite views. Each is bound to its target: it dies, without callbacks, when the target's object
// is destroyed. The start is the target's value at the tween's first render unless SetFrom gives one.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteView;

class UiTweens {
public:
    // Anchored position to end; snapping writes whole numbers.
    static Tween AnchorPos(RectTransform& target, const Vector2& end, float duration, bool snapping = false);
    // Anchored position with the local z to end.
    static Tween AnchorPos3D(RectTransform& target, const Vector3& end, float duration,
                             bool snapping = false);
    // Size delta to end.
    static Tween SizeDelta(RectTransform& target, const Vector2& end, float duration, bool snapping = false);
    // The group's alpha to end (clamped to [0, 1] by the group).
    static Tween Fade(CanvasGroup& target, float end, float duration);
    // The graphic's colour to end, alpha included.
    static Tween ColorTo(Graphic& target, const Color& end, float duration);
    // The graphic's alpha to end; red, green and blue are left as they are at each write.
    static Tween Fade(Graphic& target, float end, float duration);
    // The sprite view's colour to end, alpha included.
    static Tween ColorTo(SpriteView& target, const Color& end, float duration);
    // The sprite view's alpha to end; red, green and blue are left as they are at each write.
    static Tween Fade(SpriteView& target, float end, float duration);
};

} // namespace Engine
