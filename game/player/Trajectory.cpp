/*
 * Show steps a throw through time, casting a ray along each segment, and stores the points and the
 * final hit for callers to read. The line renderer only displays the result: without one the
 * simulation still runs and fills both. Hide and SetColor touch the line alone, so the last points
 * and hit outlive hiding.
 */
#include "game/player/Trajectory.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/render/LineRenderer.h"

namespace Game {

void Trajectory::Show(float launchSpeed) {
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (line != nullptr) {
        line->SetEnabled(true);
    }
    _trajectoryPoints.clear();
    // Cleared so that a path too short to cast any ray does not keep the hit of the previous call.
    _hit.reset();
    const Engine::Transform& transform = GetTransform();
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Of(GetWorld());
    // The path is simulated in local space; gravity is turned into that frame so that a tilted
    // preview still bends toward the world's ground.
    const Engine::Vector3 gravity = transform.InverseTransformDirection(physics.GetGravity());
    // The field is a signed 64-bit number, and the cast keeps its low 32 bits, so both 0xFFFFFFFF
    // and -1 select all layers.
    const auto mask = static_cast<std::uint32_t>(_hitLayerMask);
    Engine::Vector3 position(0.0f);
    Engine::Vector3 velocity(0.0f, 0.0f, launchSpeed);
    _trajectoryPoints.push_back(position);
    // The origin is already stored, so a limit of 100 allows 99 segments, and a limit of 1 or less
    // leaves the origin alone.
    for (int i = 1; i < _maxTrajectoryPoints; ++i) {
        // Velocity is updated before position. At speed 10, gravity -10 and a step of 0.1, an
        // untilted path goes from (0, 0, 0) to (0, -0.1, 1) and then (0, -0.3, 2).
        velocity += gravity * _simulationTimeStep;
        const Engine::Vector3 next = position + velocity * _simulationTimeStep;
        const Engine::Vector3 step = next - position;
        const float length = glm::length(step);
        // A segment without length has no direction to normalise; this happens when speed and
        // gravity are both zero.
        if (length > 0.0f) {
            _hit = physics.Raycast(transform.TransformPoint(position),
                                   glm::normalize(transform.TransformDirection(step)), length, mask,
                                   Engine::QueryTriggerInteraction::Ignore);
            if (_hit) {
                // The hit comes back in world space, while the points are local. It takes the
                // place of the segment's end, so the line stops at the surface.
                _trajectoryPoints.push_back(transform.InverseTransformPoint(_hit->Point));
                break;
            }
        }
        _trajectoryPoints.push_back(next);
        position = next;
    }
    if (line != nullptr) {
        line->SetPositions(_trajectoryPoints);
    }
}

void Trajectory::Hide() {
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        line->SetEnabled(false);
    }
}

void Trajectory::SetColor(const Engine::Color& color) {
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        line->SetStartColor(color);
        line->SetEndColor(color);
    }
}

void Trajectory::Setup(Engine::LineRenderer* lineRenderer, float simulationTimeStep, int maxTrajectoryPoints,
                       std::uint32_t hitLayerMask) {
    _lineRenderer = lineRenderer;
    _simulationTimeStep = simulationTimeStep;
    _maxTrajectoryPoints = maxTrajectoryPoints;
    _hitLayerMask = hitLayerMask;
}

void Trajectory::VisitFields(Engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    Engine::VisitField(visitor, "_lineRenderer", _lineRenderer);
    Engine::VisitField(visitor, "_simulationTimeStep", _simulationTimeStep);
    Engine::VisitField(visitor, "_maxTrajectoryPoints", _maxTrajectoryPoints);
    Engine::VisitField(visitor, "_hitLayerMask", _hitLayerMask);
}

} // namespace Game
