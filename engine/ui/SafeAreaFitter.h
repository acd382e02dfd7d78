#pragma once
// Fits its object's rectangle to the screen's safe area (the part free of notches and rounded
// corners) by setting the anchors; the offsets are left alone, so a rectangle with zero offsets
// covers exactly the safe area. It is meant for a child of a screen-space root canvas, whose
// rectangle is the screen. An axis that does not conform spans the whole screen. It re-fits on
// activation and, when asked, every frame the safe area, the screen size or the orientation changed.
// ComputeAnchors is the fitting rule on its own, for components with their own refresh policy.
#include "engine/camera/Screen.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace Engine {

class SafeAreaFitter final : public Component {
    ENGINE_OBJECT_TYPE(SafeAreaFitter, "Engine.SafeAreaFitter", Component)
public:
    // The anchors that put a rectangle over safeArea (pixels) on a width x height screen; an axis not
    // conforming spans the screen. False, leaving the outputs alone, when the screen has no area or
    // an anchor would be negative.
    static bool ComputeAnchors(Rect safeArea, int width, int height, bool conformX, bool conformY,
                               Vector2& anchorMin, Vector2& anchorMax);

    // Follow the safe area horizontally, respectively vertically (default true).
    bool GetConformX() const { return _conformX; }
    void SetConformX(bool conform) { _conformX = conform; }
    bool GetConformY() const { return _conformY; }
    void SetConformY(bool conform) { _conformY = conform; }
    // Check the screen every frame (default false: only on activation and Refresh).
    bool GetRefreshEveryFrame() const { return _refreshEveryFrame; }
    void SetRefreshEveryFrame(bool refresh) { _refreshEveryFrame = refresh; }

    // Re-fits when the safe area, the screen size or the orientation differ from the last fit, or
    // when forced; true when anchors were written.
    bool Refresh(bool force = false);

    // Takes OnFrame for the every-frame check.
    unsigned FrameCallbacks() const override { return FrameCallback; }
    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    bool _conformX = true;
    bool _conformY = true;
    bool _refreshEveryFrame = false;
    bool _fitted = false;
    Rect _lastSafeArea;
    Vector2Int _lastScreenSize{0};
    ScreenOrientation _lastOrientation = ScreenOrientation::Landscape;
};

} // namespace Engine
