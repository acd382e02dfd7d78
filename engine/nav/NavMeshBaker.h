#pragma once
// Bakes navigation meshes from static geometry (Recast's voxel pipeline, one tile). The same input
// and settings give the same bytes. Baking takes from milliseconds to seconds, so it runs before
// play: the bake_navmesh tool for content, or a test's set-up.
#include <memory>
#include <string_view>

#include "engine/nav/NavMeshBuildSettings.h"

namespace Engine {

class NavMeshData;
class NavMeshGeometry;

class NavMeshBaker {
public:
    // The mesh of the geometry's walkable surfaces; null (logged) when the settings are out of
    // range, the geometry is empty or too large for the cell size, or nothing is walkable.
    static std::shared_ptr<NavMeshData> Bake(const NavMeshGeometry& geometry,
                                             const NavMeshBuildSettings& settings,
                                             std::string_view name = "NavMesh");
    // Bakes the NavMeshData asset at a content path: reads its recipe, builds its source hierarchy
    // in the current world under an inactive object (no component runs), gathers the NavMeshSources,
    // bakes, writes NavMeshData::BakedFilePath(assetPath) and destroys the built objects. Content
    // errors of the source other than its NavMeshSources are counted, not shown (the game reports
    // them when it loads the level). False (logged) when any step fails.
    static bool BakeAsset(std::string_view assetPath);
};

} // namespace Engine
