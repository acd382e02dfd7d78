/*
 * Works on a box stored as centre and half-size by turning it into corners and back. Both
 * Encapsulate overloads take the outer corners and hand them to SetMinMax, while the tests compare
 * corners axis by axis.
 */
#include "engine/math/Bounds.h"

#include <glm/common.hpp>

namespace Engine {

Bounds::Bounds(const Vector3& center, const Vector3& size) : Center(center), Extents(size * 0.5f) {}

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    Extents = (max - min) * 0.5f;
    // Needs the new Extents from the line above: corners 1 and 5 give half-size 2, then centre 3.
    Center = min + Extents;
}

void Bounds::Encapsulate(const Vector3& point) {
    // A default box already holds the origin, so growing one from there keeps the origin inside.
    SetMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    Extents += Vector3(amount * 0.5f);
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3 otherMin = other.Min();
    const Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

} // namespace Engine
