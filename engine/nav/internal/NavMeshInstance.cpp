/*
 * Wraps a Detour navigation mesh and its query object. Create copies the baked bytes, lets the
 * mesh take over the copy and attaches the query to the mesh; the searches then go through that
 * one query. FindNearest and FindNearestInBox turn a world position into a MeshPoint, and FindPath
 * needs two such points. Positions go to the library as a pointer to x, which relies on glm::vec3
 * holding three consecutive floats.
 */
#include "engine/nav/internal/NavMeshInstance.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourStatus.h>

#include "engine/log/Log.h"

namespace Engine::NavInternal {
namespace {

// Search nodes of one path search; a search that runs out returns the best partial path.
constexpr int s_searchNodes = 4096;

} // namespace

std::unique_ptr<NavMeshInstance> NavMeshInstance::Create(const std::vector<std::uint8_t>& meshData,
                                                         std::string_view name) {
    std::unique_ptr<NavMeshInstance> instance(new NavMeshInstance());
    const int size = static_cast<int>(meshData.size());
    // The library writes its links into the tile, so each instance owns a copy.
    auto* copy = static_cast<unsigned char*>(dtAlloc(meshData.size(), DT_ALLOC_PERM));
    instance->_mesh = dtAllocNavMesh();
    instance->_query = dtAllocNavMeshQuery();
    // The instance already holds whichever of mesh and query was made, so its destructor frees
    // them and only the copy needs freeing by hand.
    if (copy == nullptr || instance->_mesh == nullptr || instance->_query == nullptr) {
        dtFree(copy);
        Log::Error("navigation mesh '" + std::string(name) + "': out of memory");
        return nullptr;
    }
    std::memcpy(copy, meshData.data(), meshData.size());
    // DT_TILE_FREE_DATA makes the mesh free the copy, but only once init has accepted it, so a
    // refusal leaves it to be freed here. Later failures must not free it again.
    if (dtStatusFailed(instance->_mesh->init(copy, size, DT_TILE_FREE_DATA))) {
        dtFree(copy);
        Log::Error("navigation mesh '" + std::string(name) + "': the navigation library refused the mesh");
        return nullptr;
    }
    if (dtStatusFailed(instance->_query->init(instance->_mesh, s_searchNodes))) {
        Log::Error("navigation mesh '" + std::string(name) + "': cannot make its query");
        return nullptr;
    }
    // The single tile sits in slot 0; the cast to const picks the public overload of getTile.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(instance->_mesh)->getTile(0);
    instance->_boundsMin = glm::vec3(tile->header->bmin[0], tile->header->bmin[1], tile->header->bmin[2]);
    instance->_boundsMax = glm::vec3(tile->header->bmax[0], tile->header->bmax[1], tile->header->bmax[2]);
    return instance;
}

// The query points to the mesh, so it goes first.
NavMeshInstance::~NavMeshInstance() {
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

// With bounds from 0 to 6, a point at height 50 is clamped to 6 and searched 7 up and down, from
// -1 to 13. The extra 1 keeps the box from being flat on a level mesh.
std::optional<MeshPoint> NavMeshInstance::FindNearest(const glm::vec3& point, float horizontalRange) const {
    const float height = _boundsMax.y - _boundsMin.y;
    const glm::vec3 center(point.x, std::clamp(point.y, _boundsMin.y, _boundsMax.y), point.z);
    // Centred inside the mesh's extent and reaching its full height both ways: covers every floor.
    return FindNearestInBox(center, glm::vec3(horizontalRange, height + 1.0f, horizontalRange));
}

std::optional<MeshPoint> NavMeshInstance::FindNearestInBox(const glm::vec3& center,
                                                           const glm::vec3& halfExtents) const {
    MeshPoint found;
    float nearest[3] = {center.x, center.y, center.z};
    const dtStatus status =
        _query->findNearestPoly(&center.x, &halfExtents.x, &_filter, &found.Polygon, nearest);
    // The library can report success with polygon 0 when the box holds none.
    if (dtStatusFailed(status) || found.Polygon == 0) {
        return std::nullopt;
    }
    found.Position = glm::vec3(nearest[0], nearest[1], nearest[2]);
    return found;
}

glm::vec3 NavMeshInstance::OnPolygon(dtPolyRef polygon, const glm::vec3& position) const {
    float height = position.y;
    // Fails when x and z lie outside the polygon, which leads to the nearest-point lookup below.
    if (dtStatusSucceed(_query->getPolyHeight(polygon, &position.x, &height))) {
        return glm::vec3(position.x, height, position.z);
    }
    // Starts as position, so a failed lookup gives position back.
    float closest[3] = {position.x, position.y, position.z};
    _query->closestPointOnPoly(polygon, &position.x, closest, nullptr);
    return glm::vec3(closest[0], closest[1], closest[2]);
}

PolygonPath NavMeshInstance::FindPath(const MeshPoint& start, const MeshPoint& end) const {
    PolygonPath path;
    path.Polygons.resize(MaxPathPolygons);
    int count = 0;
    const dtStatus status = _query->findPath(start.Polygon, end.Polygon, &start.Position.x, &end.Position.x,
                                             &_filter, path.Polygons.data(), &count, MaxPathPolygons);
    // The buffer was sized for the longest path because the library writes into it; now it shrinks
    // to what was written.
    path.Polygons.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (dtStatusFailed(status) || path.Polygons.empty()) {
        path.Polygons.clear();
        return path;
    }
    // A path cut off at MaxPathPolygons ends on another polygon than the destination's, so it
    // counts as partial too.
    const bool reachesEnd = path.Polygons.back() == end.Polygon && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    path.Status = reachesEnd ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    path.End = end.Position;
    if (!reachesEnd) {
        float closest[3];
        if (dtStatusSucceed(
                _query->closestPointOnPoly(path.Polygons.back(), &end.Position.x, closest, nullptr))) {
            path.End = glm::vec3(closest[0], closest[1], closest[2]);
        }
    }
    return path;
}

} // namespace Engine::NavInternal
