#pragma once
// What a collision callback receives, seen from the side it is delivered to ("this" side): the other
// collider and body, the contact points and the relative velocity. Handles read as absent once their
// object is destroyed.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    // World point midway between the two surfaces.
    Vector3 Point{0.0f};
    // Unit normal pointing from the other collider toward this one (the way this side is pushed).
    Vector3 Normal{0.0f};
    // Distance between the surfaces along the normal: negative while they penetrate.
    float Separation = 0.0f;
    Handle<Engine::Collider> ThisCollider;
    Handle<Engine::Collider> OtherCollider;
};

struct Collision {
    // This side's collider (a body hears every collider it owns).
    Handle<Engine::Collider> ThisCollider;
    // The other side's collider.
    Handle<Engine::Collider> Collider;
    // The other side's body; absent when the other collider is static.
    Handle<Engine::Rigidbody> Rigidbody;
    // The other side's velocity minus this side's, as they moved into the step (a ball landing on
    // the floor reads upward on the ball's side).
    Vector3 RelativeVelocity{0.0f};
    // At least one point on enter and stay; empty on exit.
    std::vector<ContactPoint> Contacts;
};

} // namespace Engine
