#pragma once
// The teacher's two virtual cameras: the attack camera over an attack on a bot and the cutscene
// camera, which tracks the map's cutscene character point. On means priority 1, off priority -1.
// Content fields: "_cameraAttack", "_cameraCutscene" (virtual cameras, either may be unset).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class VirtualCamera;
}

namespace Game {

class BossCamera final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossCamera, "Game.BossCamera", Engine::Component)
public:
    static constexpr int PriorityOn = 1;
    static constexpr int PriorityOff = -1;

    // Switch a camera on or off; nothing when it is unset.
    void SetAttackEnabled(bool enabled);
    void SetCutsceneEnabled(bool enabled);
    // The cameras; null when unset or destroyed.
    Engine::VirtualCamera* CameraAttack() const { return _cameraAttack.Get(); }
    Engine::VirtualCamera* CameraCutscene() const { return _cameraCutscene.Get(); }
    // For teachers assembled in code.
    void SetCameras(Engine::VirtualCamera* attack, Engine::VirtualCamera* cutscene);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnBegin() override;

private:
    Engine::Handle<Engine::VirtualCamera> _cameraAttack;
    Engine::Handle<Engine::VirtualCamera> _cameraCutscene;
};

} // namespace Game
