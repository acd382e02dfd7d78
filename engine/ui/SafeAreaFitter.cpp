/*
 * Turns the safe area from pixels into anchor fractions and writes them to the object's rectangle.
 * Activation and the optional frame check both go through Refresh, which compares the screen with
 * the state it last recorded and does nothing when they match.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool SafeAreaFitter::ComputeAnchors(Rect safeArea, int width, int height, bool conformX, bool conformY,
                                    Vector2& anchorMin, Vector2& anchorMax) {
    // An axis that does not conform is replaced by the full screen extent, which gives the anchors
    // 0 and 1.
    if (!conformX) {
        safeArea.X = 0.0f;
        safeArea.Width = static_cast<float>(width);
    }
    if (!conformY) {
        safeArea.Y = 0.0f;
        safeArea.Height = static_cast<float>(height);
    }
    if (width <= 0 || height <= 0) {
        return false;
    }
    const Vector2 screen(static_cast<float>(width), static_cast<float>(height));
    // On a 1000 x 2000 screen, a safe area at (0, 100) sized 1000 x 1800 gives min (0, 0.05) and
    // max (1, 0.95).
    const Vector2 min = safeArea.Min() / screen;
    const Vector2 max = safeArea.Max() / screen;
    if (min.x < 0.0f || min.y < 0.0f || max.x < 0.0f || max.y < 0.0f) {
        return false;
    }
    anchorMin = min;
    anchorMax = max;
    return true;
}

bool SafeAreaFitter::Refresh(bool force) {
    const Rect safeArea = Screen::SafeArea();
    const Vector2Int size(Screen::Width(), Screen::Height());
    const ScreenOrientation orientation = Screen::Orientation();
    // The conform flags are not part of this comparison, so after changing them on an unchanged
    // screen a forced refresh is what applies them.
    if (!force && _fitted && safeArea == _lastSafeArea && size == _lastScreenSize &&
        orientation == _lastOrientation) {
        return false;
    }
    // Recorded before the anchors are computed, so a screen state that yields none is not tried
    // again until it changes or the call is forced.
    _fitted = true;
    _lastSafeArea = safeArea;
    _lastScreenSize = size;
    _lastOrientation = orientation;
    Vector2 anchorMin;
    Vector2 anchorMax;
    if (!ComputeAnchors(safeArea, size.x, size.y, _conformX, _conformY, anchorMin, anchorMax)) {
        return false;
    }
    RectTransform& rect = RectTransform::Require(GetSceneObject());
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    return true;
}

void SafeAreaFitter::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_conformX", _conformX);
    VisitField(visitor, "_conformY", _conformY);
    VisitField(visitor, "_refreshEveryFrame", _refreshEveryFrame);
}

void SafeAreaFitter::OnCreated() {
    RectTransform::Require(GetSceneObject());
}

void SafeAreaFitter::OnActivate() {
    Refresh();
}

void SafeAreaFitter::OnFrame() {
    if (_refreshEveryFrame) {
        Refresh();
    }
}

} // namespace Engine
