/*
 * Turns the boss's focus shot on and off by priority alone, through a handle looked up at each
 * use, so an unset camera makes the calls do nothing.
 */
#include "game/boss_rage/BossRageCamera.h"

#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace Game {

void BossRageCamera::SetFocusEnabled(bool enabled) {
    if (Engine::VirtualCamera* camera = _cameraFocus.Get()) {
        camera->SetPriority(enabled ? PriorityOn : PriorityOff);
    }
}

void BossRageCamera::SetCameraFocus(Engine::VirtualCamera* camera) {
    _cameraFocus = camera;
}

void BossRageCamera::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_cameraFocus", _cameraFocus);
}

void BossRageCamera::OnBegin() {
    Component::OnBegin();
    if (Engine::VirtualCamera* camera = _cameraFocus.Get()) {
        // Runs on the first frame only, so a camera given to SetCameraFocus later keeps its
        // parent.
        camera->GetTransform().SetParent(nullptr, true);
    }
}

} // namespace Game
