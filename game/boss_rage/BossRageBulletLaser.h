#pragma once
// The rage boss's laser beam: every frame a ray from its position along its forward (up to
// _maxLength on _hitLayerMask) decides where the line ends and where the hit effect sits; hitting
// starts its effects, missing stops the hit sparks. Whoever aims it reads RaycastHit to hurt.
// Content fields: "_hitEffect" (object), "_objDisableWhenDisappear" (objects), "_hitLayerMask"
// (all layers), "_hitOffset" (0.01), "_maxLength" (50).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/RaycastHit.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
} // namespace Engine

namespace Game {

class BossRageBulletLaser final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(BossRageBulletLaser, "Game.BossRageBulletLaser", VxFramework::ScriptBase)
public:
    // The last frame's ray hit; empty when it hit nothing or before the first cast.
    const std::optional<Engine::RaycastHit>& RaycastHit() const { return _raycastHit; }
    // For a disappearing animation: hides the line, stops casting and the effects and hides the
    // objects listed to disappear with it. Nothing in code calls it.
    void DisablePrepare();
    // For lasers assembled in code, before the first frame.
    void SetHitLayerMask(std::uint32_t layerMask) { _hitLayerMask = layerMask; }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    // Finds the line and the effects.
    void OnBegin() override;
    void Tick() override;

private:
    Engine::Handle<Engine::SceneObject> _hitEffect;
    std::vector<Engine::Handle<Engine::SceneObject>> _objDisableWhenDisappear;
    std::int64_t _hitLayerMask = 0xFFFFFFFF;
    float _hitOffset = 0.01f;
    float _maxLength = 50.0f;
    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    bool _laserSaver = false;
    bool _updateSaver = false;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _effects;
    std::vector<Engine::Handle<Engine::ParticleSystem>> _hit;
    std::optional<Engine::RaycastHit> _raycastHit;
};

} // namespace Game
