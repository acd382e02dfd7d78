#pragma once
// A polyline through its points, drawn by a front end as a ribbon whose width and colour go linearly
// from the start values at the first point to the end values at the last. Points are in world space,
// or in the object's local space when not UseWorldSpace (they then move with the transform).
// Content fields: "_positions", "_useWorldSpace" (default true), "_startWidth", "_endWidth" (0.1),
// "_startColor", "_endColor" ([r, g, b, a], default white).
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace Engine {

class LineRenderer final : public Renderer {
    ENGINE_OBJECT_TYPE(LineRenderer, "Engine.LineRenderer", Renderer)
public:
    // Number of points.
    std::size_t GetPositionCount() const { return _positions.size(); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(std::size_t count) { _positions.resize(count, Vector3(0.0f)); }
    // The point at index, in the line's space; an index past the count throws std::out_of_range.
    Vector3 GetPosition(std::size_t index) const;
    // Moves one point; an index past the count throws std::out_of_range (SetPositionCount first).
    void SetPosition(std::size_t index, const Vector3& position);
    // Replaces every point; the count becomes the list's length.
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    // Every point, in the line's space.
    const std::vector<Vector3>& GetPositions() const { return _positions; }
    // The point at index in world space, whatever the line's space.
    Vector3 GetWorldPosition(std::size_t index) const;

    // True: points are world positions; false: local to the transform.
    bool GetUseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace) { _useWorldSpace = useWorldSpace; }
    // Width in scene units at the first and at the last point.
    float GetStartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float GetEndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    // Colour at the first and at the last point.
    const Color& GetStartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    const Color& GetEndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }

    // The box around the points in local space; empty at the origin without points.
    Bounds GetLocalBounds() const override;
    // The box around the world points grown by half the wider width; without points, an empty box at
    // the transform's position.
    Bounds GetBounds() const override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    void CheckIndex(std::size_t index, const char* operation) const;

    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::White;
    Color _endColor = Color::White;
};

} // namespace Engine
