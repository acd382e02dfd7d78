/*
 * Expands shapes into unindexed triangle lists, in which each three vertices in a row form a
 * triangle and carry their own normals. The Build for built-in shapes starts with an empty vector
 * and hands it to helpers that only append, so a capsule is simply a cylinder side followed by two
 * half spheres. The Build for a content mesh walks its index list instead and works the normals
 * out from the corners. Nothing is kept between calls.
 */
#include "engine/frontend/PrimitiveGeometry.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265359f;
constexpr int kSlices = 24;
constexpr int kStacks = 12;

// Splits the quad along its a-c diagonal into a, b, c and a, c, d, so the corners must come in
// order around the edge. The normal is copied as given, not derived from them.
void Quad(std::vector<LitVertex>& out, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
          const Vector3& normal) {
    for (const Vector3& p : {a, b, c, a, c, d}) {
        out.push_back({p, normal});
    }
}

void Box(std::vector<LitVertex>& out) {
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 normal(0.0f);
            normal[axis] = sign;
            Vector3 u(0.0f);
            Vector3 v(0.0f);
            // The two axes after the normal's, wrapping at 3, span the face: for axis 1 (Y), u
            // runs along Z and v along X, each half an edge long.
            u[(axis + 1) % 3] = h;
            v[(axis + 2) % 3] = h;
            const Vector3 centre = normal * h;
            Quad(out, centre - u - v, centre + u - v, centre + u + v, centre - u + v, normal);
        }
    }
}

// A sphere of the radius around centre, its stacks from polar angle thetaFrom to thetaTo (0 at +Y).
void SphereBand(std::vector<LitVertex>& out, const Vector3& centre, float radius, float thetaFrom,
                float thetaTo, int stacks) {
    // A point on the unit sphere is also its own outward normal, which is why the result serves as
    // both below.
    auto point = [](float theta, float phi) {
        return Vector3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    };
    for (int i = 0; i < stacks; ++i) {
        // With 12 stacks from 0 to pi, i = 3 covers pi/4 to pi/3. Computing both angles from the
        // index, not by adding steps, keeps one band's end equal to the next one's start, so no
        // cracks open.
        const float t0 =
            thetaFrom + (thetaTo - thetaFrom) * static_cast<float>(i) / static_cast<float>(stacks);
        const float t1 =
            thetaFrom + (thetaTo - thetaFrom) * static_cast<float>(i + 1) / static_cast<float>(stacks);
        for (int j = 0; j < kSlices; ++j) {
            const float p0 = 2.0f * kPi * static_cast<float>(j) / kSlices;
            const float p1 = 2.0f * kPi * static_cast<float>(j + 1) / kSlices;
            const Vector3 n[4] = {point(t0, p0), point(t1, p0), point(t1, p1), point(t0, p1)};
            for (int k : {0, 1, 2, 0, 2, 3}) {
                out.push_back({centre + n[k] * radius, n[k]});
            }
        }
    }
}

// The side of a cylinder along Y between the heights, and its caps when asked.
void CylinderSide(std::vector<LitVertex>& out, float radius, float bottom, float top, bool caps) {
    for (int j = 0; j < kSlices; ++j) {
        const float p0 = 2.0f * kPi * static_cast<float>(j) / kSlices;
        const float p1 = 2.0f * kPi * static_cast<float>(j + 1) / kSlices;
        const Vector3 n0(std::cos(p0), 0.0f, std::sin(p0));
        const Vector3 n1(std::cos(p1), 0.0f, std::sin(p1));
        const Vector3 a = n0 * radius + Vector3(0, bottom, 0);
        const Vector3 b = n0 * radius + Vector3(0, top, 0);
        const Vector3 c = n1 * radius + Vector3(0, top, 0);
        const Vector3 d = n1 * radius + Vector3(0, bottom, 0);
        out.push_back({a, n0});
        out.push_back({b, n0});
        out.push_back({c, n1});
        out.push_back({a, n0});
        out.push_back({c, n1});
        out.push_back({d, n1});
        // Each slice adds one wedge to either cap. The rim corners are pushed again with a
        // vertical normal, because the side's radial normals would shade the sharp edge as if it
        // were round.
        if (caps) {
            out.push_back({Vector3(0, top, 0), Vector3(0, 1, 0)});
            out.push_back({c, Vector3(0, 1, 0)});
            out.push_back({b, Vector3(0, 1, 0)});
            out.push_back({Vector3(0, bottom, 0), Vector3(0, -1, 0)});
            out.push_back({a, Vector3(0, -1, 0)});
            out.push_back({d, Vector3(0, -1, 0)});
        }
    }
}

} // namespace

std::vector<LitVertex> PrimitiveGeometry::Build(PrimitiveMesh mesh) {
    std::vector<LitVertex> out;
    switch (mesh) {
    case PrimitiveMesh::Box:
        Box(out);
        break;
    case PrimitiveMesh::Sphere:
        SphereBand(out, Vector3(0.0f), 0.5f, 0.0f, kPi, kStacks);
        break;
    case PrimitiveMesh::Capsule:
        // The side is left open and spans only -0.5 to 0.5; the half spheres centred on its ends
        // close it and bring the total height to 2.
        CylinderSide(out, 0.5f, -0.5f, 0.5f, false);
        SphereBand(out, Vector3(0, 0.5f, 0), 0.5f, 0.0f, kPi / 2.0f, kStacks / 2);
        SphereBand(out, Vector3(0, -0.5f, 0), 0.5f, kPi / 2.0f, kPi, kStacks / 2);
        break;
    case PrimitiveMesh::Cylinder:
        CylinderSide(out, 0.5f, -1.0f, 1.0f, true);
        break;
    case PrimitiveMesh::Plane:
        Quad(out, Vector3(-5, 0, -5), Vector3(-5, 0, 5), Vector3(5, 0, 5), Vector3(5, 0, -5),
             Vector3(0, 1, 0));
        break;
    case PrimitiveMesh::Custom:
        break;
    }
    return out;
}

std::vector<LitVertex> PrimitiveGeometry::Build(const Mesh& mesh) {
    std::vector<LitVertex> out;
    const auto& vertices = mesh.GetVertices();
    const auto& indices = mesh.GetIndices();
    out.reserve(indices.size());
    // Comparing i + 2 avoids size() - 2, which would wrap around for an empty list. One or two
    // indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3& a = vertices[static_cast<std::size_t>(indices[i])];
        const Vector3& b = vertices[static_cast<std::size_t>(indices[i + 1])];
        const Vector3& c = vertices[static_cast<std::size_t>(indices[i + 2])];
        Vector3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // A triangle without area has a zero cross product, and dividing by that length would give
        // NaN, so it gets an upward normal instead.
        normal = length > 1e-12f ? normal / length : Vector3(0, 1, 0);
        out.push_back({a, normal});
        out.push_back({b, normal});
        out.push_back({c, normal});
    }
    return out;
}

} // namespace Engine
