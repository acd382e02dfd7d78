/*
 * Raises and lowers the priority of two virtual cameras independently, so switching one on does
 * not switch the other off. The cutscene camera also gets its look-at point when the object
 * begins.
 */
#include "game/boss/BossCamera.h"

#include "engine/camera_rig/VirtualCamera.h"
#include "engine/content/FieldVisitor.h"
#include "game/level/Map.h"

namespace Game {

namespace {

// Takes an already resolved handle, so one null test covers both an unset and a destroyed camera.
void SwitchCamera(Engine::VirtualCamera* camera, bool enabled) {
    if (camera != nullptr) {
        camera->SetPriority(enabled ? BossCamera::PriorityOn : BossCamera::PriorityOff);
    }
}

} // namespace

void BossCamera::SetAttackEnabled(bool enabled) {
    SwitchCamera(_cameraAttack.Get(), enabled);
}

void BossCamera::SetCutsceneEnabled(bool enabled) {
    SwitchCamera(_cameraCutscene.Get(), enabled);
}

void BossCamera::SetCameras(Engine::VirtualCamera* attack, Engine::VirtualCamera* cutscene) {
    _cameraAttack = attack;
    _cameraCutscene = cutscene;
}

void BossCamera::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_cameraAttack", _cameraAttack);
    VisitField(visitor, "_cameraCutscene", _cameraCutscene);
}

void BossCamera::OnBegin() {
    Component::OnBegin();
    Engine::VirtualCamera* cutscene = _cameraCutscene.Get();
    const Map* map = Map::Instance();
    // Read once, at begin: without a map or a point the camera keeps the look-at it had.
    if (cutscene != nullptr && map != nullptr && map->CutsceneCharacterPoint() != nullptr) {
        cutscene->SetLookAt(map->CutsceneCharacterPoint());
    }
}

} // namespace Game
