#pragma once
// One navigation mesh in the world's navigation: the library's mesh and query objects over a copy of
// a NavMeshData's mesh, plus the searches agents and queries share. Included by the navigation
// sources only (it brings in the library's headers).
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/NavMeshPath.h"

namespace Engine::NavInternal {

// Most polygons a path may cross; a longer path reads as partial.
inline constexpr int MaxPathPolygons = 1024;

struct MeshPoint {
    dtPolyRef Polygon = 0;
    glm::vec3 Position{0.0f};
};

struct PolygonPath {
    NavMeshPathStatus Status = NavMeshPathStatus::Invalid;
    std::vector<dtPolyRef> Polygons;
    // Where the path ends: the destination, or the point nearest to it on the last polygon.
    glm::vec3 End{0.0f};
};

class NavMeshInstance {
public:
    // Null (logged) when the library refuses the data (it has passed CheckMeshData before).
    static std::unique_ptr<NavMeshInstance> Create(const std::vector<std::uint8_t>& meshData,
                                                   std::string_view name);
    ~NavMeshInstance();
    NavMeshInstance(const NavMeshInstance&) = delete;
    NavMeshInstance& operator=(const NavMeshInstance&) = delete;

    dtNavMeshQuery& GetQuery() const { return *_query; }
    const dtQueryFilter& GetFilter() const { return _filter; }

    // The mesh point nearest to point within horizontalRange on the ground plane and at any height
    // over the mesh's vertical extent (so a point above or below the level still finds its floor).
    std::optional<MeshPoint> FindNearest(const glm::vec3& point, float horizontalRange) const;
    // The mesh point nearest to center inside the box of the given half extents.
    std::optional<MeshPoint> FindNearestInBox(const glm::vec3& center, const glm::vec3& halfExtents) const;
    // The mesh height under position on the polygon, or the polygon's nearest point when position
    // is beside it.
    glm::vec3 OnPolygon(dtPolyRef polygon, const glm::vec3& position) const;
    // The shortest polygon path between two mesh points.
    PolygonPath FindPath(const MeshPoint& start, const MeshPoint& end) const;

private:
    NavMeshInstance() = default;

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtQueryFilter _filter;
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
};

} // namespace Engine::NavInternal
