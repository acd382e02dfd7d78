/*
 * Turns the screen's safe area into anchors for the panel. Activation calls Refresh once, and each
 * frame calls it again when _refreshOnUpdate is set; Refresh compares the screen with the values
 * of its last run and stops early when nothing changed. It asks for the panel only once there are
 * anchors to write.
 */
#include "framework/ui/GuiSafeArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/SafeAreaFitter.h"

namespace VxFramework {

void GuiSafeArea::Refresh() {
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    const Engine::Vector2Int size(Engine::Screen::Width(), Engine::Screen::Height());
    const Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
    if (safeArea == _lastSafeArea && size == _lastScreenSize && _lastOrientation == orientation) {
        return;
    }
    // Stored before the anchors are computed, so a screen that gives none is not tried again until
    // one of the three values changes.
    _lastScreenSize = size;
    _lastOrientation = orientation;
    _lastSafeArea = safeArea;
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    if (!Engine::SafeAreaFitter::ComputeAnchors(safeArea, size.x, size.y, _conformX, _conformY, anchorMin,
                                                anchorMax)) {
        return;
    }
    Engine::RectTransform& panel = Panel();
    panel.SetAnchorMin(anchorMin);
    panel.SetAnchorMax(anchorMax);
}

Engine::RectTransform& GuiSafeArea::Panel() {
    if (!_panel) {
        _panel = &Engine::RectTransform::Require(GetSceneObject());
    }
    return *_panel;
}

void GuiSafeArea::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_conformX", _conformX);
    Engine::VisitField(visitor, "_conformY", _conformY);
    Engine::VisitField(visitor, "_refreshOnUpdate", _refreshOnUpdate);
    Engine::VisitField(visitor, "_logging", _logging);
}

void GuiSafeArea::OnActivate() {
    Refresh();
}

void GuiSafeArea::OnFrame() {
    if (_refreshOnUpdate) {
        Refresh();
    }
}

} // namespace VxFramework
