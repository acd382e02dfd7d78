/*
 * Answers point, straight-walk and path queries by looking up the navigation service of the
 * current world on each call, so no state is kept between calls. SamplePosition compares the
 * nearest points of all the service's meshes. Raycast and CalculatePath place their start first,
 * then stay on the mesh that placement chose, because its polygon references mean nothing to
 * another mesh's query.
 */
#include "engine/nav/NavMesh.h"

#include <cfloat>
#include <cmath>

#include <glm/geometric.hpp>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/internal/NavigationService.h"

namespace Engine {
namespace {

// Null without a current world or when that world has no service; callers turn it into their
// "nothing found" result.
const NavInternal::NavigationService* CurrentService() {
    const World* world = World::CurrentOrNull();
    return world != nullptr ? NavInternal::NavigationService::Find(*world) : nullptr;
}

} // namespace

// Zero for fewer than two corners. Corners (0,0,0), (3,0,4), (3,2,4) give 5 + 2 = 7.
float NavMeshPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < Corners.size(); ++i) {
        length += glm::distance(Corners[i - 1], Corners[i]);
    }
    return length;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) {
    const NavInternal::NavigationService* service = CurrentService();
    // The negated comparison also rejects NaN, which a plain maxDistance < 0 would let through.
    if (service == nullptr || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance)) {
        return std::nullopt;
    }
    std::optional<NavMeshHit> best;
    for (const NavInternal::NavMeshInstance* mesh : service->Meshes()) {
        const std::optional<NavInternal::MeshPoint> found =
            mesh->FindNearestInBox(point, glm::vec3(maxDistance));
        if (!found) {
            continue;
        }
        const float distance = glm::distance(found->Position, point);
        // The search box reaches further at its corners than maxDistance: with 1, an offset of
        // (0.9, 0, 0.9) fits the box but is 1.27 away and is dropped here. On a tie the earlier
        // mesh stays.
        if (distance <= maxDistance && (!best || distance < best->Distance)) {
            best = NavMeshHit{found->Position, distance};
        }
    }
    return best;
}

std::optional<NavMeshRaycastHit> NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) {
    const NavInternal::NavigationService* service = CurrentService();
    const std::optional<NavInternal::Placement> start =
        service != nullptr ? service->FindPlacement(from, AttachRange) : std::nullopt;
    if (!start) {
        return std::nullopt;
    }
    const NavInternal::NavMeshInstance& mesh = *start->Mesh;
    const glm::vec3 origin = start->Point.Position;
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    std::vector<dtPolyRef> visited(NavInternal::MaxPathPolygons);
    int visitedCount = 0;
    const dtStatus status =
        mesh.GetQuery().raycast(start->Point.Polygon, &origin.x, &to.x, &mesh.GetFilter(), &t, normal,
                                visited.data(), &visitedCount, static_cast<int>(visited.size()));
    // An empty visited list would make the index visitedCount - 1 below invalid.
    if (dtStatusFailed(status) || visitedCount == 0) {
        return std::nullopt;
    }
    NavMeshRaycastHit hit;
    // The library marks an unobstructed walk with t = FLT_MAX.
    hit.Blocked = t <= 1.0f;
    // t is the fraction of the way from origin to the target: 0.25 of a 10 unit walk stops at 2.5.
    // The interpolated height ignores the ground, hence the OnPolygon call with the last polygon
    // reached.
    const glm::vec3 reached = hit.Blocked ? origin + (to - origin) * t : to;
    hit.Position = mesh.OnPolygon(visited[static_cast<std::size_t>(visitedCount - 1)], reached);
    if (hit.Blocked) {
        hit.Normal = glm::vec3(normal[0], normal[1], normal[2]);
    }
    hit.Distance = glm::distance(glm::vec2(origin.x, origin.z), glm::vec2(hit.Position.x, hit.Position.z));
    return hit;
}

NavMeshPath NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to) {
    NavMeshPath result;
    const NavInternal::NavigationService* service = CurrentService();
    const std::optional<NavInternal::Placement> start =
        service != nullptr ? service->FindPlacement(from, AttachRange) : std::nullopt;
    if (!start) {
        return result;
    }
    const NavInternal::NavMeshInstance& mesh = *start->Mesh;
    // Searched on the start's mesh only, since a polygon path cannot cross to another mesh.
    const std::optional<NavInternal::MeshPoint> end =
        mesh.FindNearest(to, NavMeshAgent::DestinationSnapRange);
    if (!end) {
        return result;
    }
    const NavInternal::PolygonPath path = mesh.FindPath(start->Point, *end);
    if (path.Status == NavMeshPathStatus::Invalid) {
        return result;
    }
    // Three polygons share two portals; with the start and the end that makes at most 4 corners,
    // and the capacity is 5.
    const std::size_t capacity = path.Polygons.size() + 2;
    std::vector<float> corners(capacity * 3);
    int count = 0;
    const dtStatus status = mesh.GetQuery().findStraightPath(
        &start->Point.Position.x, &path.End.x, path.Polygons.data(), static_cast<int>(path.Polygons.size()),
        corners.data(), nullptr, nullptr, &count, static_cast<int>(capacity));
    if (dtStatusFailed(status)) {
        return result;
    }
    // Set only once corners exist, so each earlier return hands back a default path without
    // corners.
    result.Status = path.Status;
    for (int i = 0; i < count; ++i) {
        const float* corner = &corners[static_cast<std::size_t>(i) * 3];
        result.Corners.emplace_back(corner[0], corner[1], corner[2]);
    }
    return result;
}

int NavMesh::MeshCount() {
    const NavInternal::NavigationService* service = CurrentService();
    return service != nullptr ? service->MeshCount() : 0;
}

} // namespace Engine
