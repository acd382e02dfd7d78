/*
 * Computes ray entries, swept-sphere contacts and closest points against boxes, spheres, capsules
 * and single triangles, with no state kept between calls. A swept sphere is reduced to a ray: the
 * target is grown by the sphere's radius, the ray of the center is tested against it, and the
 * touched point is then found on the original shape. Capsules, rounded boxes and rounded triangles
 * are split into simple parts and the smallest entry distance wins. Directions must have unit
 * length, since the sphere test leaves out the direction's squared length and distances are
 * compared with maxDistance directly. The primitive functions give no hit for a mesh, whose
 * triangles go one at a time through the triangle functions.
 */
#include "engine/physics/internal/ShapeQueries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace Engine::PhysicsInternal {
namespace {

// Used both against squared lengths, where it means a length of about 1e-6, and against plain
// components and determinants.
constexpr float ParallelEpsilon = 1.0e-12f;

// Entry distance of a ray into a sphere; none when the origin is inside or the entry is behind it.
std::optional<float> RaySphereEntry(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    const Vector3& center, float radius) {
    const Vector3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    // Outside the sphere (c > 0) and moving away from its center (b > 0), both roots would be
    // negative, so the square root can be skipped.
    if (c > 0.0f && b > 0.0f) {
        return std::nullopt;
    }
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    // The smaller root is the entry. From 5 units away, straight at a sphere of radius 1, b = -5
    // and c = 24, so t = 5 - 1 = 4. An origin inside makes c negative and the root larger than
    // |b|, so t is negative and rejected below.
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) {
        return std::nullopt;
    }
    return t;
}

// Entry distance into the side of a finite cylinder (no caps) around segment a-b.
std::optional<float> RayCylinderSideEntry(const Vector3& origin, const Vector3& direction, float maxDistance,
                                          const Vector3& a, const Vector3& b, float radius) {
    const Vector3 axis = b - a;
    const float axisLengthSquared = glm::dot(axis, axis);
    if (axisLengthSquared < ParallelEpsilon) {
        return std::nullopt;
    }
    const Vector3 offset = origin - a;
    // Removing the parts along the axis leaves a circle test in the plane across it. What remains
    // of the direction is usually shorter than 1, so this quadratic keeps its leading term qa,
    // unlike the sphere's.
    const Vector3 directionAcross = direction - axis * (glm::dot(direction, axis) / axisLengthSquared);
    const Vector3 offsetAcross = offset - axis * (glm::dot(offset, axis) / axisLengthSquared);
    const float qa = glm::dot(directionAcross, directionAcross);
    // A ray parallel to the axis cannot enter through the side, and qa near zero would break the
    // division below. The end spheres of a capsule catch such a ray.
    if (qa < ParallelEpsilon) {
        return std::nullopt;
    }
    const float qb = glm::dot(offsetAcross, directionAcross);
    const float qc = glm::dot(offsetAcross, offsetAcross) - radius * radius;
    const float discriminant = qb * qb - qa * qc;
    if (discriminant < 0.0f) {
        return std::nullopt;
    }
    const float t = (-qb - std::sqrt(discriminant)) / qa;
    if (t < 0.0f || t > maxDistance) {
        return std::nullopt;
    }
    // The dot product is not divided by the axis length, so the range from a to b is 0 to the
    // squared length. Entries beyond either end belong to the end spheres.
    const float along = glm::dot(offset + direction * t, axis);
    if (along < 0.0f || along > axisLengthSquared) {
        return std::nullopt;
    }
    return t;
}

// Smaller of two optional distances. A missing one counts as no hit rather than as zero, so the
// result is empty only when both are.
std::optional<float> MinEntry(std::optional<float> a, std::optional<float> b) {
    if (!a) {
        return b;
    }
    if (!b) {
        return a;
    }
    return std::min(*a, *b);
}

// Entry distance into a capsule (a convex union of two spheres and a cylinder side).
std::optional<float> RayCapsuleEntry(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     const Vector3& a, const Vector3& b, float radius) {
    // The inside test must cover the whole capsule before its parts are tried. With a segment from
    // x = 0 to 10, radius 1 and a ray from x = 5 along +x, the sphere at b alone would report an
    // entry at 4, although the ray started inside.
    const Vector3 nearest = ClosestPointOnSegment(origin, a, b);
    const Vector3 away = origin - nearest;
    if (glm::dot(away, away) < radius * radius) {
        return std::nullopt;
    }
    std::optional<float> t = RaySphereEntry(origin, direction, maxDistance, a, radius);
    t = MinEntry(t, RaySphereEntry(origin, direction, maxDistance, b, radius));
    return MinEntry(t, RayCylinderSideEntry(origin, direction, maxDistance, a, b, radius));
}

// Axis (0 to 2) and Sign name the face that was entered; together they form its outward normal in
// the box's local space.
struct BoxEntry {
    float Distance = 0.0f;
    int Axis = 0;
    float Sign = 1.0f;
};

// Entry into an axis-aligned box at the origin (local space).
std::optional<BoxEntry> RayLocalBoxEntry(const Vector3& origin, const Vector3& direction, float maxDistance,
                                         const Vector3& half) {
    // Each axis gives an interval of distances between its two faces. The box is entered at the
    // latest entry (near) and left at the earliest exit (far).
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    BoxEntry entry;
    bool entered = false;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        const float h = half[axis];
        // Parallel to this pair of faces, the ray either lies between them all the way, so the
        // axis sets no limit, or misses the box. This also avoids dividing by zero.
        if (std::abs(d) < ParallelEpsilon) {
            if (o < -h || o > h) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        // Moving in the positive direction enters through the negative face, so the normal sign is
        // -1. With o = -5, d = 1 and h = 1, the interval is 4 to 6. A negative d reverses the two
        // distances, and the swap flips the sign with them.
        float sign = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (!entered || t1 > near) {
            near = t1;
            entry.Axis = axis;
            entry.Sign = sign;
            entered = true;
        }
        far = std::min(far, t2);
        if (near > far) {
            return std::nullopt;
        }
    }
    // A negative near means the origin is inside the box or the box is behind it. A zero direction
    // leaves entered false.
    if (!entered || near < 0.0f || near > maxDistance) {
        return std::nullopt;
    }
    entry.Distance = near;
    return entry;
}

// Avoids dividing by a length near zero, which happens when a hit point coincides with the center,
// axis or surface point it is measured from.
Vector3 SafeNormal(const Vector3& vector, const Vector3& fallback) {
    const float length = glm::length(vector);
    return length > 1.0e-6f ? vector / length : fallback;
}

std::optional<SurfaceHit> RayBox(const Vector3& origin, const Vector3& direction, float maxDistance,
                                 const PrimitiveGeometry& box) {
    // For a unit quaternion the conjugate is the inverse. Rotation and translation keep lengths,
    // so the local entry distance also holds in world space.
    const Quaternion inverse = glm::conjugate(box.Rotation);
    const auto entry =
        RayLocalBoxEntry(inverse * (origin - box.Center), inverse * direction, maxDistance, box.HalfExtents);
    if (!entry) {
        return std::nullopt;
    }
    Vector3 localNormal{0.0f};
    localNormal[entry->Axis] = entry->Sign;
    return SurfaceHit{entry->Distance, origin + direction * entry->Distance, box.Rotation * localNormal};
}

// A sphere swept against a box: the first touch is the entry into the box grown by the radius, a
// union of three slabs and twelve edge capsules, all convex.
std::optional<SurfaceHit> SweepSphereBox(const Vector3& origin, float radius, const Vector3& direction,
                                         float maxDistance, const PrimitiveGeometry& box) {
    const Quaternion inverse = glm::conjugate(box.Rotation);
    const Vector3 localOrigin = inverse * (origin - box.Center);
    const Vector3 localDirection = inverse * direction;
    const Vector3 h = box.HalfExtents;
    std::optional<float> t;
    Vector3 slabNormal{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        // Growing one axis at a time leaves the edges and corners square. Growing all three at
        // once would report touches at the corners too early; the capsules below round them off.
        Vector3 grown = h;
        grown[axis] += radius;
        if (const auto entry = RayLocalBoxEntry(localOrigin, localDirection, maxDistance, grown)) {
            if (!t || entry->Distance < *t) {
                t = entry->Distance;
                slabNormal = Vector3(0.0f);
                slabNormal[entry->Axis] = entry->Sign;
            }
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        // The four edges parallel to this axis: the two bits of corner choose the signs on the
        // other axes. For axis 0, corner 1 is the edge at +h[1], -h[2]. The capsules' end spheres
        // cover the box's corners.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            Vector3 a{0.0f};
            a[u] = (corner & 1) != 0 ? h[u] : -h[u];
            a[v] = (corner & 2) != 0 ? h[v] : -h[v];
            Vector3 b = a;
            a[axis] = -h[axis];
            b[axis] = h[axis];
            t = MinEntry(t, RayCapsuleEntry(localOrigin, localDirection, maxDistance, a, b, radius));
        }
    }
    if (!t) {
        return std::nullopt;
    }
    const Vector3 centerAtHit = localOrigin + localDirection * *t;
    // Clamping the center to the original box gives the point touched. With radius 0 the center is
    // already on the surface and the difference vanishes, so the entered face supplies the normal.
    const Vector3 touched = glm::clamp(centerAtHit, -h, h);
    const Vector3 localNormal = SafeNormal(centerAtHit - touched, slabNormal);
    return SurfaceHit{*t, box.Center + box.Rotation * touched, box.Rotation * localNormal};
}

} // namespace

// Fills the fields for every kind, whichever it is; the other functions read those their kind
// needs. The axis is clamped to 0 to 2, and position is the middle of the segment, so a
// HalfSegment of 0 makes both ends coincide.
PrimitiveGeometry PlacePrimitive(ShapeKind kind, const ScaledShape& size, int axis, const Vector3& position,
                                 const Quaternion& rotation) {
    PrimitiveGeometry geometry;
    geometry.Kind = kind;
    geometry.Center = position;
    geometry.Rotation = rotation;
    geometry.HalfExtents = size.HalfExtents;
    geometry.Radius = size.Radius;
    Vector3 direction{0.0f};
    direction[std::clamp(axis, 0, 2)] = 1.0f;
    const Vector3 half = rotation * direction * size.HalfSegment;
    geometry.SegmentA = position - half;
    geometry.SegmentB = position + half;
    return geometry;
}

Vector3 ClosestPointOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    if (lengthSquared < ParallelEpsilon) {
        return a;
    }
    // Clamping keeps the result between the ends: for a segment of length 10 and a point 13 along
    // it, 130 / 100 = 1.3 becomes 1, which is b.
    const float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

Vector3 ClosestPointOnTriangle(const Vector3& p, const Triangle& triangle) {
    // Voronoi regions of the corners, then the edges, then the face.
    const Vector3& a = triangle.A;
    const Vector3& b = triangle.B;
    const Vector3& c = triangle.C;
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    // The point projects behind a along both edges, so the corner itself is nearest. The tests for
    // b and c follow the same idea from their own corners.
    if (d1 <= 0.0f && d2 <= 0.0f) {
        return a;
    }
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) {
        return b;
    }
    // vc, vb and va are the unscaled weights of corners c, b and a. One that is not positive puts
    // the point on or beyond the opposite edge. The edge fraction then comes from the projections:
    // on an edge of length 4, a point 1 past a has d1 = 4 and d3 = -12, giving 4 / 16 = 0.25.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) {
        return a + ab * (d1 / (d1 - d3));
    }
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) {
        return c;
    }
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) {
        return a + ac * (d2 / (d2 - d6));
    }
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const float denominator = va + vb + vc;
    if (std::abs(denominator) < ParallelEpsilon) {
        // A degenerate triangle: the nearest of its edges.
        const Vector3 onAb = ClosestPointOnSegment(p, a, b);
        const Vector3 onBc = ClosestPointOnSegment(p, b, c);
        const Vector3 onCa = ClosestPointOnSegment(p, c, a);
        Vector3 best = onAb;
        for (const Vector3& candidate : {onBc, onCa}) {
            if (glm::dot(p - candidate, p - candidate) < glm::dot(p - best, p - best)) {
                best = candidate;
            }
        }
        return best;
    }
    // Inside the face region, dividing by the sum turns the weights into fractions; a has the
    // remaining 1 - v - w.
    const float v = vb / denominator;
    const float w = vc / denominator;
    return a + ab * v + ac * w;
}

Vector3 ClosestPointOnPrimitive(const Vector3& point, const PrimitiveGeometry& shape) {
    switch (shape.Kind) {
    case ShapeKind::Box: {
        const Quaternion inverse = glm::conjugate(shape.Rotation);
        const Vector3 local = inverse * (point - shape.Center);
        return shape.Center + shape.Rotation * glm::clamp(local, -shape.HalfExtents, shape.HalfExtents);
    }
    case ShapeKind::Sphere:
    case ShapeKind::Capsule: {
        const Vector3 axisPoint = shape.Kind == ShapeKind::Sphere
                                      ? shape.Center
                                      : ClosestPointOnSegment(point, shape.SegmentA, shape.SegmentB);
        const Vector3 away = point - axisPoint;
        const float distance = glm::length(away);
        // A point inside or on the surface is returned unchanged, as with the box clamp, so a
        // distance of zero means overlap. The comparison also keeps a point on the axis from
        // dividing by zero.
        return distance <= shape.Radius ? point : axisPoint + away * (shape.Radius / distance);
    }
    // A mesh has no primitive form to measure. The point comes back as given, which says nothing
    // about the mesh's surface.
    case ShapeKind::Mesh:
        break;
    }
    return point;
}

std::optional<SurfaceHit> RayTriangle(const Vector3& origin, const Vector3& direction, float maxDistance,
                                      const Triangle& triangle) {
    const Vector3 e1 = triangle.B - triangle.A;
    const Vector3 e2 = triangle.C - triangle.A;
    const Vector3 normal = glm::cross(e1, e2);
    // Triangles are one-sided: a ray along the normal or parallel to the face passes through. The
    // order of A, B and C therefore decides which side can be hit.
    if (glm::dot(normal, direction) >= 0.0f) {
        return std::nullopt;
    }
    const Vector3 p = glm::cross(direction, e2);
    // Equals minus the dot product of direction and normal, so it is positive here; a tiny value
    // means a grazing ray or a tiny triangle.
    const float determinant = glm::dot(e1, p);
    if (std::abs(determinant) < ParallelEpsilon) {
        return std::nullopt;
    }
    const float inverse = 1.0f / determinant;
    const Vector3 s = origin - triangle.A;
    // u and v are the weights of B and C at the crossing point. Points on the edges count as hits,
    // since the limits are included.
    const float u = glm::dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) {
        return std::nullopt;
    }
    const Vector3 q = glm::cross(s, e1);
    const float v = glm::dot(direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) {
        return std::nullopt;
    }
    const float t = glm::dot(e2, q) * inverse;
    if (t < 0.0f || t > maxDistance) {
        return std::nullopt;
    }
    return SurfaceHit{t, origin + direction * t, glm::normalize(normal)};
}

std::optional<SurfaceHit> RayPrimitive(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       const PrimitiveGeometry& shape) {
    switch (shape.Kind) {
    case ShapeKind::Box:
        return RayBox(origin, direction, maxDistance, shape);
    case ShapeKind::Sphere:
        if (const auto t = RaySphereEntry(origin, direction, maxDistance, shape.Center, shape.Radius)) {
            const Vector3 point = origin + direction * *t;
            // With a radius near zero the hit point falls on the center and leaves no direction,
            // so the normal faces back along the ray.
            return SurfaceHit{*t, point, SafeNormal(point - shape.Center, -direction)};
        }
        return std::nullopt;
    case ShapeKind::Capsule:
        if (const auto t = RayCapsuleEntry(origin, direction, maxDistance, shape.SegmentA, shape.SegmentB,
                                           shape.Radius)) {
            const Vector3 point = origin + direction * *t;
            const Vector3 axisPoint = ClosestPointOnSegment(point, shape.SegmentA, shape.SegmentB);
            return SurfaceHit{*t, point, SafeNormal(point - axisPoint, -direction)};
        }
        return std::nullopt;
    case ShapeKind::Mesh:
        break;
    }
    return std::nullopt;
}

std::optional<SurfaceHit> SweepSphereTriangle(const Vector3& origin, float radius, const Vector3& direction,
                                              float maxDistance, const Triangle& triangle) {
    const Vector3 normal = glm::cross(triangle.B - triangle.A, triangle.C - triangle.A);
    const float normalLength = glm::length(normal);
    // The whole triangle is skipped when the sphere moves along or away from its front, edges
    // included. This matches the one-sidedness of RayTriangle.
    if (normalLength < 1.0e-12f || glm::dot(normal, direction) >= 0.0f) {
        return std::nullopt;
    }
    const Vector3 unitNormal = normal / normalLength;
    // The center touches the face when it is one radius in front of it, so the face is shifted by
    // that much. From 3 units straight above with radius 0.5, the hit is at 2.5.
    const Vector3 lift = unitNormal * radius;
    std::optional<float> t;
    if (const auto face = RayTriangle(origin, direction, maxDistance,
                                      Triangle{triangle.A + lift, triangle.B + lift, triangle.C + lift})) {
        t = face->Distance;
    }
    const std::array<Vector3, 3> corners{triangle.A, triangle.B, triangle.C};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The index wraps so that the last edge runs from C back to A. The end spheres of these
        // capsules cover the corners as well.
        t = MinEntry(
            t, RayCapsuleEntry(origin, direction, maxDistance, corners[i], corners[(i + 1) % 3], radius));
    }
    if (!t) {
        return std::nullopt;
    }
    // The distance belongs to the moving center, but the reported point must lie on the triangle
    // itself, so it is looked up again from the center's position at the hit.
    const Vector3 centerAtHit = origin + direction * *t;
    const Vector3 touched = ClosestPointOnTriangle(centerAtHit, triangle);
    return SurfaceHit{*t, touched, SafeNormal(centerAtHit - touched, unitNormal)};
}

std::optional<SurfaceHit> SweepSpherePrimitive(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, const PrimitiveGeometry& shape) {
    switch (shape.Kind) {
    case ShapeKind::Box:
        return SweepSphereBox(origin, radius, direction, maxDistance, shape);
    case ShapeKind::Sphere:
        if (const auto t =
                RaySphereEntry(origin, direction, maxDistance, shape.Center, shape.Radius + radius)) {
            const Vector3 normal = SafeNormal(origin + direction * *t - shape.Center, -direction);
            // The point is placed on the original sphere, not the grown one. With radii 1 and 0.5
            // and centers 5 apart, the center travels 3.5 and the contact lies 1 from the shape's
            // center.
            return SurfaceHit{*t, shape.Center + normal * shape.Radius, normal};
        }
        return std::nullopt;
    case ShapeKind::Capsule:
        if (const auto t = RayCapsuleEntry(origin, direction, maxDistance, shape.SegmentA, shape.SegmentB,
                                           shape.Radius + radius)) {
            const Vector3 centerAtHit = origin + direction * *t;
            const Vector3 axisPoint = ClosestPointOnSegment(centerAtHit, shape.SegmentA, shape.SegmentB);
            const Vector3 normal = SafeNormal(centerAtHit - axisPoint, -direction);
            // Likewise, the contact is measured from the nearest axis point by the capsule's own
            // radius, without the radius of the moving sphere.
            return SurfaceHit{*t, axisPoint + normal * shape.Radius, normal};
        }
        return std::nullopt;
    case ShapeKind::Mesh:
        break;
    }
    return std::nullopt;
}

} // namespace Engine::PhysicsInternal
