/*
 * Stateless vector arithmetic. The 2D rotation in degrees converts its angle and hands over to the
 * radian version, while the random and rounding methods forward components to engine functions.
 */
#include "framework/extensions/ExtensionsVector.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/text/Rounding.h"

namespace VxFramework {

Engine::Vector2 ExtensionsVector2::MultipliedBy(const Engine::Vector2& a, const Engine::Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}

Engine::Vector2 ExtensionsVector2::Rotate(const Engine::Vector2& vector, float degrees) {
    return RotateRadians(vector, degrees * Engine::Mathf::Deg2Rad);
}

Engine::Vector2 ExtensionsVector2::RotateRadians(const Engine::Vector2& vector, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Standard rotation matrix: (1, 0) turned by 90 degrees has cosine 0 and sine 1 and becomes
    // (0, 1), up to float rounding.
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float ExtensionsVector2::ToAngle(const Engine::Vector2& vector) {
    // The arguments are swapped from the usual atan2(y, x), which moves zero to +Y and makes
    // angles grow clockwise. Negative results mean the left half-plane: (-1, 0) yields -90, which
    // the next line lifts to 270.
    const float angle = std::atan2(vector.x, vector.y) * Engine::Mathf::Rad2Deg;
    return angle < 0.0f ? angle + 360.0f : angle;
}

float ExtensionsVector2::RandomWithin(const Engine::Vector2& vector) {
    return Engine::Random::Range(vector.x, vector.y);
}

int ExtensionsVector2Int::RandomWithin(const Engine::Vector2Int& vector) {
    // Integer arguments select the integer overload, so the upper end is excluded, unlike in the
    // float version.
    return Engine::Random::Range(vector.x, vector.y);
}

Engine::Vector3 ExtensionsVector3::MultipliedBy(const Engine::Vector3& a, const Engine::Vector3& b) {
    return a * b;
}

Engine::Vector3Int ExtensionsVector3::RoundToInt(const Engine::Vector3& vector) {
    // The Engine:: qualifier is required: inside this member the plain name would find the member
    // itself, which takes a vector.
    return {Engine::RoundToInt(vector.x), Engine::RoundToInt(vector.y), Engine::RoundToInt(vector.z)};
}

Engine::Vector3Int ExtensionsVector3::FloorToInt(const Engine::Vector3& vector) {
    return {Engine::FloorToInt(vector.x), Engine::FloorToInt(vector.y), Engine::FloorToInt(vector.z)};
}

Engine::Vector3Int ExtensionsVector3::CeilToInt(const Engine::Vector3& vector) {
    return {Engine::CeilToInt(vector.x), Engine::CeilToInt(vector.y), Engine::CeilToInt(vector.z)};
}

} // namespace VxFramework
