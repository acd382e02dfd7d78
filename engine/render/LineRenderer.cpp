/*
 * Stores a line's points with its widths and colours, and computes boxes around it. Points are
 * kept as given, and _useWorldSpace decides how they are read: as world positions, or as positions
 * local to the transform. Flipping the flag does not convert them.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/content/ColorField.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace Engine {
void LineRenderer::CheckIndex(std::size_t index, const char* operation) const {
    if (index >= _positions.size()) {
        throw std::out_of_range(std::string("LineRenderer::") + operation + ": index " +
                                std::to_string(index) + " outside the " + std::to_string(_positions.size()) +
                                " points");
    }
}

Vector3 LineRenderer::GetPosition(std::size_t index) const {
    CheckIndex(index, "GetPosition");
    return _positions[index];
}

void LineRenderer::SetPosition(std::size_t index, const Vector3& position) {
    CheckIndex(index, "SetPosition");
    _positions[index] = position;
}

Vector3 LineRenderer::GetWorldPosition(std::size_t index) const {
    CheckIndex(index, "GetWorldPosition");
    return _useWorldSpace ? _positions[index] : GetTransform().TransformPoint(_positions[index]);
}

// Brings world-space points into the transform's local space first. The box covers the points
// alone, without the line's width; with no points it is a default Bounds.
Bounds LineRenderer::GetLocalBounds() const {
    Bounds local;
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const Vector3 point =
            _useWorldSpace ? GetTransform().InverseTransformPoint(_positions[i]) : _positions[i];
        // The first point sets the box, so the default Bounds contributes nothing to the result.
        if (i == 0) {
            local.SetMinMax(point, point);
        } else {
            local.Encapsulate(point);
        }
    }
    return local;
}

Bounds LineRenderer::GetBounds() const {
    // With no points, the result is a zero-size box at the transform's position.
    if (_positions.empty()) {
        return Bounds(GetTransform().GetPosition(), Vector3(0.0f));
    }
    Bounds world;
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const Vector3 point = GetWorldPosition(i);
        if (i == 0) {
            world.SetMinMax(point, point);
        } else {
            world.Encapsulate(point);
        }
    }
    // Uses the larger magnitude of the two widths, so a negative width cannot shrink the box: -2
    // and 1 expand it by 2.
    world.Expand(std::max(std::fabs(_startWidth), std::fabs(_endWidth)));
    return world;
}

void LineRenderer::VisitFields(FieldVisitor& visitor) {
    Renderer::VisitFields(visitor);
    VisitField(visitor, "_positions", _positions);
    VisitField(visitor, "_useWorldSpace", _useWorldSpace);
    VisitField(visitor, "_startWidth", _startWidth);
    VisitField(visitor, "_endWidth", _endWidth);
    VisitField(visitor, "_startColor", _startColor);
    VisitField(visitor, "_endColor", _endColor);
}

} // namespace Engine
