/*
 * Drives one reusable scale tween forwards on press and backwards on release. The pointer handlers
 * record the press in _isDown and call ScaleUp or ScaleDown, which build the tween through
 * EnsureTween when none is active. Deactivation rewinds and drops it, so the next press reads the
 * scale, duration and ease afresh.
 */
#include "framework/ui/GuiGraphicScale.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"

namespace VxFramework {

void GuiGraphicScale::ScaleUp() {
    EnsureTween();
    _tween.PlayForward();
}

void GuiGraphicScale::ScaleDown() {
    EnsureTween();
    _tween.PlayBackwards();
}

void GuiGraphicScale::OnPointerDown(Engine::PointerEventData&) {
    _isDown = true;
    ScaleUp();
}

void GuiGraphicScale::OnPointerUp(Engine::PointerEventData&) {
    _isDown = false;
    ScaleDown();
}

void GuiGraphicScale::OnPointerEnter(Engine::PointerEventData&) {
    if (_isDown) {
        ScaleUp();
    }
}

void GuiGraphicScale::OnPointerExit(Engine::PointerEventData&) {
    if (_isDown) {
        ScaleDown();
    }
}

void GuiGraphicScale::OnPointerClick(Engine::PointerEventData&) {}

void GuiGraphicScale::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_target", _target);
    Engine::VisitField(visitor, "_scaleValue", _scaleValue);
    Engine::VisitField(visitor, "_scaleDuration", _scaleDuration);
    Engine::VisitField(visitor, "_scaleEase", _scaleEase);
}

void GuiGraphicScale::OnCreated() {
    if (!_target) {
        _target = &GetTransform();
    }
}

void GuiGraphicScale::OnDeactivate() {
    if (_tween.IsActive()) {
        // Restart must come before Kill: it rewinds to the rest scale, where the killed tween then
        // leaves the target.
        _tween.Restart();
        _tween.Kill();
    }
    _tween = {};
    // A press cut short by deactivation never gets its up: without this, a later pointer-enter
    // would scale the element down with no pointer held.
    _isDown = false;
}

void GuiGraphicScale::OnDestroyed() {
    _tween.Kill();
}

void GuiGraphicScale::EnsureTween() {
    if (_tween.IsActive()) {
        return;
    }
    Engine::Transform& target = _target ? *_target : GetTransform();
    // With the defaults this runs from 1 to 0.9 in 0.1 s; a duration of 0 also gives 0.1 s.
    // Auto-kill is off because a finished tween must still play backwards on release.
    _tween = Engine::TransformTweens::Scale(target, _scaleValue.y, std::max(_scaleDuration, MinimumDuration))
                 .SetFrom(Engine::Vector3(_scaleValue.x))
                 .SetEase(_scaleEase)
                 .SetUnscaled()
                 .SetAutoKill(false);
    _tween.Restart();
    _tween.Pause();
}

} // namespace VxFramework
