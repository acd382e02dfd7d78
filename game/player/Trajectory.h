#pragma once
// The aiming preview of a throwable item: a ballistic path from this object's origin along its
// forward axis, drawn by a line renderer in this object's local space and cut short at the first
// solid collider it meets (trigger volumes are not hit). The path bends with the world's gravity
// whatever the preview's own tilt.
// Content fields: "_lineRenderer" (local-space line), "_simulationTimeStep" (0.1 s),
// "_maxTrajectoryPoints" (100), "_hitLayerMask" (layers the preview can hit; all by default).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit.h"
#include "framework/core/ScriptBase.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class Trajectory final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(Trajectory, "Game.Trajectory", VxFramework::ScriptBase)
public:
    // The ray cast that ended the last drawn path; none when it met nothing.
    const std::optional<Engine::RaycastHit>& Hit() const { return _hit; }
    // The points of the last drawn path, local space, the origin first.
    const std::vector<Engine::Vector3>& Points() const { return _trajectoryPoints; }

    // Draws the path of a throw at launchSpeed (scene units per second) along the local forward axis.
    void Show(float launchSpeed);
    // Hides the line.
    void Hide();
    // Colours the whole line (start and end alike).
    void SetColor(const Engine::Color& color);

    // For previews assembled in code.
    void Setup(Engine::LineRenderer* lineRenderer, float simulationTimeStep, int maxTrajectoryPoints,
               std::uint32_t hitLayerMask);

    void VisitFields(Engine::FieldVisitor& visitor) override;

private:
    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    float _simulationTimeStep = 0.1f;
    std::int32_t _maxTrajectoryPoints = 100;
    std::int64_t _hitLayerMask = 0xFFFFFFFF;

    std::vector<Engine::Vector3> _trajectoryPoints;
    std::optional<Engine::RaycastHit> _hit;
};

} // namespace Game
