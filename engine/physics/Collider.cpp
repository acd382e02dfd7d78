/*
 * Answers geometric queries about a collider and ties its lifetime to the physics scene. Queries
 * ask the concrete type for its local shape through DescribeShape and place it with the current
 * transform, so they need no simulation record and see moves at once. Meshes are handled triangle
 * by triangle, the other kinds as one primitive. Activation and deactivation add and remove the
 * collider in the scene, and shape changes mark its record dirty while it has one.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/internal/PhysicsScene.h"
#include "engine/physics/internal/ShapeQueries.h"

namespace Engine {
namespace {

using PhysicsInternal::ColliderShape;
using PhysicsInternal::ShapeKind;

// The collider's primitive where its transform places it now.
PhysicsInternal::PrimitiveGeometry PlacedPrimitive(const ColliderShape& shape, const Transform& transform) {
    const Vector3 scale = transform.GetLossyScale();
    const Quaternion rotation = transform.GetRotation();
    // The offset is worked out with the scale first, then rotated, then moved; another order would
    // misplace an off-centre shape.
    const Vector3 center = transform.GetPosition() + rotation * PhysicsInternal::ShapeOffset(shape, scale);
    return PhysicsInternal::PlacePrimitive(shape.Kind, PhysicsInternal::ScaleShape(shape, scale), shape.Axis,
                                           center, rotation);
}

// The mesh's triangles in the world (indices outside the vertices are skipped).
std::vector<PhysicsInternal::Triangle> PlacedTriangles(const ColliderShape& shape,
                                                       const Transform& transform) {
    std::vector<PhysicsInternal::Triangle> triangles;
    if (shape.Vertices == nullptr || shape.Indices == nullptr) {
        return triangles;
    }
    const auto& vertices = *shape.Vertices;
    const auto& indices = *shape.Indices;
    auto corner = [&](std::int32_t index) {
        return transform.TransformPoint(vertices[static_cast<std::size_t>(index)]);
    };
    // The i + 2 bound drops an incomplete last triple: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const bool valid =
            std::all_of(indices.begin() + static_cast<std::ptrdiff_t>(i),
                        indices.begin() + static_cast<std::ptrdiff_t>(i + 3), [&](std::int32_t index) {
                            return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
                        });
        if (valid) {
            triangles.push_back({corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2])});
        }
    }
    return triangles;
}

} // namespace

void Collider::SetIsTrigger(bool isTrigger) {
    // Setting the same value again returns early, so it does not mark the shape dirty.
    if (isTrigger == _isTrigger) {
        return;
    }
    _isTrigger = isTrigger;
    ShapeChanged();
}

Rigidbody* Collider::GetAttachedRigidbody() const {
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->GetParent()) {
        // A disabled or inactive body does not end the search; the walk goes on to the ancestors.
        if (Rigidbody* body = t->GetSceneObject().GetComponent<Rigidbody>();
            body != nullptr && body->IsActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

Bounds Collider::GetBounds() const {
    ColliderShape shape;
    DescribeShape(shape);
    const Transform& transform = GetTransform();
    // A mesh with no usable triangle returns this zero-size box at the object's position.
    Bounds bounds(transform.GetPosition(), Vector3(0.0f));
    if (shape.Kind == ShapeKind::Mesh) {
        bool first = true;
        for (const auto& triangle : PlacedTriangles(shape, transform)) {
            for (const Vector3& point : {triangle.A, triangle.B, triangle.C}) {
                // The first corner replaces the starting box, since otherwise the object's
                // position would be included even when the mesh lies far from it.
                if (first) {
                    bounds = Bounds(point, Vector3(0.0f));
                    first = false;
                } else {
                    bounds.Encapsulate(point);
                }
            }
        }
        return bounds;
    }
    const auto primitive = PlacedPrimitive(shape, transform);
    Vector3 extents{0.0f};
    switch (shape.Kind) {
    case ShapeKind::Box: {
        // glm matrices are indexed by column, so axes[column][row] is the world row component of a
        // local axis. Summing absolute values gives the tightest world box: half extents (1, 1, 1)
        // turned 45 degrees about Y reach 0.707 + 0.707 = 1.414 on X and Z, and 1 on Y.
        const glm::mat3 axes = glm::mat3_cast(primitive.Rotation);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                extents[row] += std::abs(axes[column][row]) * primitive.HalfExtents[column];
            }
        }
        break;
    }
    case ShapeKind::Sphere:
        extents = Vector3(primitive.Radius);
        break;
    case ShapeKind::Capsule:
        // Half the segment plus the radius on each axis: a segment 1 long on Y with radius 0.5
        // gives extents (0.5, 1, 0.5).
        extents = glm::abs(primitive.SegmentB - primitive.SegmentA) * 0.5f + Vector3(primitive.Radius);
        break;
    case ShapeKind::Mesh:
        break;
    }
    // The extents are half sizes and Bounds takes the full size, hence the doubling.
    return Bounds(primitive.Center, extents * 2.0f);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    ColliderShape shape;
    DescribeShape(shape);
    if (shape.Kind != ShapeKind::Mesh) {
        return PhysicsInternal::ClosestPointOnPrimitive(position, PlacedPrimitive(shape, GetTransform()));
    }
    // Returned unchanged when the mesh has no usable triangle.
    Vector3 best = position;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& triangle : PlacedTriangles(shape, GetTransform())) {
        const Vector3 point = PhysicsInternal::ClosestPointOnTriangle(position, triangle);
        // Squared distance orders the points the same way and saves a square root.
        const float distance = glm::dot(point - position, point - position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    }
    return best;
}

void Collider::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_isTrigger", _isTrigger);
}

void Collider::OnActivate() {
    PhysicsWorld::Of(GetWorld()).GetScene().AddCollider(*this);
}

void Collider::OnDeactivate() {
    // Find is used instead of Of, so shutting down does not create a physics world just to leave
    // it.
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) {
        physics->GetScene().RemoveCollider(*this);
    }
}

void Collider::OnDestroyed() {
    if (PhysicsWorld* physics = PhysicsWorld::Find(GetWorld())) {
        // Goes by id rather than by record, because a collider that was deactivated earlier has
        // already left the scene.
        physics->GetScene().ForgetCollider(GetId());
    }
}

void Collider::ShapeChanged() {
    // Without a record there is nothing to update: activation hands the collider over with its
    // current shape.
    if (_record != nullptr) {
        _record->Scene->MarkColliderDirty(*_record);
    }
}

} // namespace Engine
