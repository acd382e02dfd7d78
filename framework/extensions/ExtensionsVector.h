#pragma once
// Small vector maths: component-wise products, 2D rotation and bearing, random values within a
// (min, max) pair, and integer rounding of 3D vectors. Angles in degrees unless named radians.
#include "engine/math/Vector.h"

namespace VxFramework {

class ExtensionsVector2 {
public:
    // (a.x x b.x, a.y x b.y).
    static Engine::Vector2 MultipliedBy(const Engine::Vector2& a, const Engine::Vector2& b);
    // The vector turned counter-clockwise by degrees (converted with Engine::Mathf::Deg2Rad).
    static Engine::Vector2 Rotate(const Engine::Vector2& vector, float degrees);
    // The vector turned counter-clockwise by radians.
    static Engine::Vector2 RotateRadians(const Engine::Vector2& vector, float radians);
    // Clockwise bearing from +Y in [0, 360): atan2(x, y) in degrees, so (0, 1) is 0, (1, 0) is 90,
    // (0, -1) is 180 and (-1, 0) is 270; (0, 0) gives 0.
    static float ToAngle(const Engine::Vector2& vector);
    // An engine random float in [vector.x, vector.y], both ends included.
    static float RandomWithin(const Engine::Vector2& vector);
};

class ExtensionsVector2Int {
public:
    // An engine random integer in [vector.x, vector.y), vector.y excluded (vector.x when empty).
    static int RandomWithin(const Engine::Vector2Int& vector);
};

class ExtensionsVector3 {
public:
    // The component-wise product.
    static Engine::Vector3 MultipliedBy(const Engine::Vector3& a, const Engine::Vector3& b);
    // Each component rounded to the nearest integer, ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static Engine::Vector3Int RoundToInt(const Engine::Vector3& vector);
    // Each component's floor.
    static Engine::Vector3Int FloorToInt(const Engine::Vector3& vector);
    // Each component's ceiling.
    static Engine::Vector3Int CeilToInt(const Engine::Vector3& vector);
};

} // namespace VxFramework
