#pragma once
// A baked navigation mesh: polygons on the walkable surfaces of a level, in world space, made by
// NavMeshBaker from the level's static geometry. Meshes are baked before the game runs, never in a
// frame of play.
//
// As content, the asset file holds the recipe: {"type": "Engine.NavMeshData", "fields":
// {"_source": "scenes/Phase1", "_settings": {"agentRadius": 0.5}}}, where _source is the content
// path of the hierarchy (scene or template) whose NavMeshSources are baked. The bake_navmesh tool
// writes the baked mesh beside it ("<asset path>.navmesh", BakedFilePath); the asset reads that file
// on first use. A missing, damaged or foreign file is logged once and the asset has no mesh; a file
// baked from an older version of the source (or other settings) is used with a warning.
//
// Baked file: "NAVMESH\0", format version, byte-order mark, the settings, a hash of the source, the
// size and a checksum of the mesh data, then the mesh data (this machine's byte order).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Asset.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace Engine {

class NavMeshData final : public Asset {
    ENGINE_OBJECT_TYPE(NavMeshData, "Engine.NavMeshData", Asset)
public:
    // An empty recipe (content loading fills it).
    NavMeshData() = default;
    ~NavMeshData() override;

    // A mesh made in code from validated mesh data; null (logged) when the data is not a mesh this
    // build can use.
    static std::shared_ptr<NavMeshData> Create(std::string_view name, const NavMeshBuildSettings& settings,
                                               std::vector<std::uint8_t> meshData,
                                               std::uint64_t sourceHash = 0);
    // Reads a baked file; null (logged with the reason) when it is missing, truncated, corrupted or
    // written by another format version or byte order.
    static std::shared_ptr<NavMeshData> LoadBaked(const std::string& file);
    // Writes the baked file (a temporary file renamed over the old one); false (logged) on failure
    // or when there is no mesh.
    bool SaveBaked(const std::string& file) const;
    // The baked file of the asset at a content path: "<data path>/<asset path>.navmesh".
    static std::string BakedFilePath(std::string_view assetPath);
    // What the baked mesh depends on: the source file's bytes and the settings.
    static std::uint64_t SourceHash(std::string_view sourceBytes, const NavMeshBuildSettings& settings);

    // Content path of the hierarchy the mesh is baked from; empty for a mesh made in code.
    const std::string& GetSource() const { return _source; }
    const NavMeshBuildSettings& GetSettings() const { return _settings; }
    // True when there is a mesh (reading the baked file of a content asset on first call).
    bool HasMesh() const;
    // The mesh data in the navigation library's format (opaque); empty without a mesh.
    const std::vector<std::uint8_t>& GetMeshData() const;
    // The hash stored with the mesh (SourceHash at bake time; 0 for meshes made in code).
    std::uint64_t GetSourceHash() const { return _sourceHash; }
    // Every polygon's corners in order, for inspection and tests; empty without a mesh.
    std::vector<std::vector<glm::vec3>> GetPolygons() const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    void LoadFromContent() const;

    std::string _source;
    NavMeshBuildSettings _settings;
    mutable std::vector<std::uint8_t> _meshData;
    mutable std::uint64_t _sourceHash = 0;
    mutable bool _loadTried = false;
};

} // namespace Engine
