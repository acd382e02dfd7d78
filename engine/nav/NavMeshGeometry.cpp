/*
 * Collects world-space triangles and solid volumes as input for a bake. Gather walks the
 * hierarchies below the given roots and lets each enabled NavMeshSource append its shapes. AddBox
 * and AddTriangles transform local shapes and add them to shared vertex and triangle lists,
 * offsetting indices by the vertices already there. AddBox also records the box as an upright
 * volume, a convex footprint with a height range, while AddTriangles records surfaces only.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavMeshSource.h"

namespace Engine {
namespace {

// Positive when o, a, b turn counter-clockwise, zero when they lie on a line: (0,0), (1,0), (1,1)
// gives 1.
float Cross2(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull of the points (monotone chain), without collinear points; fewer than three points
// when they do not span an area.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    // The chain below relies on this order, by x and then by y.
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (points.size() < 3) {
        return points;
    }
    std::vector<glm::vec2> hull(points.size() * 2);
    std::size_t count = 0;
    for (const glm::vec2& point : points) {
        // Dropping zero as well as negative turns removes collinear and repeated points: for
        // (0,0), (1,0), (2,0) the middle one goes.
        while (count >= 2 && Cross2(hull[count - 2], hull[count - 1], point) <= 0.0f) {
            --count;
        }
        hull[count++] = point;
    }
    // Keeps the way back from popping the end of the lower chain. The loop starts at the last
    // point but one, since the last is already in the hull.
    const std::size_t lower = count + 1;
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (count >= lower && Cross2(hull[count - 2], hull[count - 1], points[i]) <= 0.0f) {
            --count;
        }
        hull[count++] = points[i];
    }
    // The way back ends on the starting point, which is already first, so the duplicate is cut
    // off.
    hull.resize(count - 1);
    return hull;
}

// An inactive object hides its whole subtree. Only the object's own flag is read, not its
// parents', because BakeAsset builds the hierarchy under an inactive object and would otherwise
// gather nothing.
void GatherFrom(const SceneObject& object, NavMeshGeometry& geometry) {
    if (!object.IsActiveSelf()) {
        return;
    }
    for (const NavMeshSource* source : object.GetComponents<NavMeshSource>()) {
        if (source->IsEnabled()) {
            source->AppendTo(geometry);
        }
    }
    for (const Transform* child : object.GetTransform().GetChildren()) {
        GatherFrom(child->GetSceneObject(), geometry);
    }
}

} // namespace

void NavMeshGeometry::AddBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size,
                             bool walkable) {
    // A negative size describes the same box as its positive counterpart.
    const glm::vec3 half = glm::abs(size) * 0.5f;
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the x, y and z side, so corner 5 is (+, -, +). The
        // face table depends on this numbering.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[static_cast<std::size_t>(i)] =
            glm::vec3(localToWorld * glm::vec4(center + sign * half, 1.0f));
    }
    const glm::vec3 worldCenter = glm::vec3(localToWorld * glm::vec4(center, 1.0f));

    // Faces by corner index: -x, +x, -y, +y, -z, +z, each as a loop around the face.
    static constexpr int s_faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                          {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    const std::int32_t base = static_cast<std::int32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // Lower than any normal's y and than the -1 given to faces without area, so the first face
    // always sets topLowest.
    float topNormalY = -2.0f;
    float topLowest = 0.0f;
    for (const auto& face : s_faces) {
        const glm::vec3& a = corners[static_cast<std::size_t>(face[0])];
        const glm::vec3& b = corners[static_cast<std::size_t>(face[1])];
        const glm::vec3& c = corners[static_cast<std::size_t>(face[2])];
        const glm::vec3& d = corners[static_cast<std::size_t>(face[3])];
        const glm::vec3 outward = (a + b + c + d) * 0.25f - worldCenter;
        glm::vec3 normal = glm::cross(b - a, c - a);
        // Wound to face outward whichever way the loop runs after the transform (mirroring included).
        const bool flip = glm::dot(normal, outward) < 0.0f;
        if (flip) {
            normal = -normal;
        }
        const std::int32_t i0 = base + face[0];
        // Swapping the second and fourth corners reverses the loop: 0, 2, 6, 4 becomes 0, 4, 6, 2.
        const std::int32_t i1 = base + face[flip ? 3 : 1];
        const std::int32_t i2 = base + face[2];
        const std::int32_t i3 = base + face[flip ? 1 : 3];
        _triangles.push_back({i0, i1, i2, walkable});
        _triangles.push_back({i0, i2, i3, walkable});
        const float length = glm::length(normal);
        const float normalY = length > 0.0f ? normal.y / length : -1.0f;
        // The face that points most nearly up counts as the top, however the box is rotated.
        if (normalY > topNormalY) {
            topNormalY = normalY;
            topLowest = std::min(std::min(a.y, b.y), std::min(c.y, d.y));
        }
    }

    std::vector<glm::vec2> ground;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const glm::vec3& corner : corners) {
        ground.emplace_back(corner.x, corner.z);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    SolidVolume volume;
    volume.Footprint = ConvexHull(std::move(ground));
    volume.MinY = minY;
    // Under a walkable box the volume stops at the lowest corner of the top face, so it does not
    // rise above a tilted surface: with top corners at heights 2 and 3 it ends at 2. Other boxes
    // fill their full height.
    volume.MaxY = walkable ? topLowest : maxY;
    volume.KeepsTop = walkable;
    // A box with no footprint area or no height left gets no volume, but its triangles stay.
    if (volume.Footprint.size() >= 3 && volume.MaxY > volume.MinY) {
        _volumes.push_back(std::move(volume));
    }
}

// All indices are checked before anything is appended, so a false return leaves the geometry
// unchanged.
bool NavMeshGeometry::AddTriangles(const glm::mat4& localToWorld, std::span<const glm::vec3> vertices,
                                   std::span<const std::int32_t> indices, bool walkable) {
    if (indices.size() % 3 != 0) {
        return false;
    }
    for (const std::int32_t index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            return false;
        }
    }
    // Indices are local to this call: with 8 vertices already stored, index 2 becomes 10.
    const std::int32_t base = static_cast<std::int32_t>(_vertices.size());
    for (const glm::vec3& vertex : vertices) {
        _vertices.emplace_back(localToWorld * glm::vec4(vertex, 1.0f));
    }
    // A reflecting transform turns every triangle over; swap two corners to keep the facing.
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const std::int32_t a = base + indices[i];
        const std::int32_t b = base + indices[i + 1];
        const std::int32_t c = base + indices[i + 2];
        _triangles.push_back(mirrored ? Triangle{a, c, b, walkable} : Triangle{a, b, c, walkable});
    }
    return true;
}

// Null roots are skipped. The order of the roots sets the order of the output, and an object
// reachable from two roots is gathered twice.
NavMeshGeometry NavMeshGeometry::Gather(const std::vector<SceneObject*>& roots) {
    NavMeshGeometry geometry;
    for (const SceneObject* root : roots) {
        if (root != nullptr) {
            GatherFrom(*root, geometry);
        }
    }
    return geometry;
}

} // namespace Engine
