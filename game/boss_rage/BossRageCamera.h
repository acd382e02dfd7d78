#pragma once
// The rage boss's focus camera: a virtual camera of the rig that frames the boss. On its first frame
// it leaves the boss's hierarchy where it stands, so it no longer turns with the spinning boss.
// On means priority 1, off priority -1.
// Content fields: "_cameraFocus" (virtual camera, may be unset).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class VirtualCamera;
}

namespace Game {

class BossRageCamera final : public Engine::Component {
    ENGINE_OBJECT_TYPE(BossRageCamera, "Game.BossRageCamera", Engine::Component)
public:
    static constexpr int PriorityOn = 1;
    static constexpr int PriorityOff = -1;

    // Switches the focus camera on or off; nothing when it is unset.
    void SetFocusEnabled(bool enabled);
    // The focus camera; null when unset or destroyed.
    Engine::VirtualCamera* CameraFocus() const { return _cameraFocus.Get(); }
    // For bosses assembled in code, before the first frame.
    void SetCameraFocus(Engine::VirtualCamera* camera);

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Detaches the focus camera, keeping its world placement.
    void OnBegin() override;

private:
    Engine::Handle<Engine::VirtualCamera> _cameraFocus;
};

} // namespace Game
