/*
 * Turns level geometry into packed Detour mesh data with Recast. Bake does this for geometry the
 * caller already has and returns the result in memory; BakeAsset reads a recipe asset, builds the
 * hierarchy it names just long enough to gather geometry, and saves the result to disk. Both go
 * through BakeMeshData, which runs the Recast stages in a fixed order, each consuming the previous
 * one's output, and ends at the first failure with one logged error and no data.
 */
#include "engine/nav/NavMeshBaker.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/content/ContentContext.h"
#include "engine/content/HierarchyReader.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/content/JsonFile.h"
#include "engine/content/Resources.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshGeometry.h"

namespace Engine {
namespace {

// Region and simplification tuning: small islands (under 8 x 8 cells) are dropped, regions under
// 20 x 20 cells merge into neighbours, edges stay within 1.3 cells of the voxel outline and under
// 12 units long, and the height detail samples every 6 cells to within one cell height.
constexpr int s_minRegionSide = 8;
constexpr int s_mergeRegionSide = 20;
constexpr float s_maxEdgeError = 1.3f;
constexpr float s_maxEdgeLength = 12.0f;
constexpr float s_detailSampleCells = 6.0f;
constexpr float s_detailMaxErrorCells = 1.0f;
// Bounds of the voxel grid: polygon corners are stored as 16-bit cell coordinates and span heights
// in 13 bits, and the grid's memory grows with its area.
constexpr int s_maxGridSide = 16384;
// Limits the area separately from the sides: 16000 x 1000 cells fit, 5000 x 5000 do not, though
// both sides are under the side limit.
constexpr long long s_maxGridCells = 4096LL * 4096LL;
// Kept under 8191, the largest value 13 bits hold.
constexpr int s_maxGridHeight = 8000;

// One deleter with an overload per Recast type, so each object goes back through its matching free
// function on every return path.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

bool Fail(std::string_view name, std::string_view reason) {
    Log::Error("NavMeshBaker '" + std::string(name) + "': " + std::string(reason));
    return false;
}

// Adds either the walkable or the blocking triangles to the heightfield, depending on the flag. ok
// is only ever lowered: after a failed pass the next one skips its rasterizing, and the caller
// checks once at the end.
void Rasterize(rcContext& context, const std::vector<float>& vertices, const NavMeshGeometry& geometry,
               bool walkable, float maxSlope, rcHeightfield& heightfield, int mergeThreshold, bool& ok) {
    std::vector<int> indices;
    for (const NavMeshGeometry::Triangle& triangle : geometry.GetTriangles()) {
        if (triangle.Walkable == walkable) {
            indices.insert(indices.end(), {triangle.A, triangle.B, triangle.C});
        }
    }
    const int count = static_cast<int>(indices.size() / 3);
    // Having no triangles of one kind is normal and leaves ok as it was.
    if (count == 0) {
        return;
    }
    // Everything starts as blocking. Only the walkable pass then marks triangles within the slope
    // limit, so steeper ones still fill space as solid but cannot be stood on.
    std::vector<unsigned char> areas(static_cast<std::size_t>(count), RC_NULL_AREA);
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    if (walkable) {
        rcMarkWalkableTriangles(&context, maxSlope, vertices.data(), vertexCount, indices.data(), count,
                                areas.data());
    }
    ok = ok && rcRasterizeTriangles(&context, vertices.data(), vertexCount, indices.data(), areas.data(),
                                    count, heightfield, mergeThreshold);
}

// Returns the packed bytes, or nullopt after logging the reason under the given name. Settings are
// checked first because the cell sizes are divisors further down.
std::optional<std::vector<std::uint8_t>>
BakeMeshData(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, std::string_view name) {
    if (const std::string fault = settings.Validate(); !fault.empty()) {
        Fail(name, fault);
        return std::nullopt;
    }
    if (geometry.IsEmpty()) {
        Fail(name, "no geometry to bake (no enabled NavMeshSource)");
        return std::nullopt;
    }
    std::vector<float> vertices;
    vertices.reserve(geometry.GetVertices().size() * 3);
    for (const glm::vec3& vertex : geometry.GetVertices()) {
        // One NaN or infinite coordinate would spoil the bounds and with them the whole grid.
        if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z)) {
            Fail(name, "the geometry has a vertex that is not a finite number");
            return std::nullopt;
        }
        vertices.insert(vertices.end(), {vertex.x, vertex.y, vertex.z});
    }

    rcConfig config{};
    config.cs = settings.CellSize;
    config.ch = settings.CellHeight;
    config.walkableSlopeAngle = settings.AgentMaxSlope;
    // Rounded against the agent: height and radius up, climb down. With cell height 0.25, a height
    // of 1.8 is 7.2 cells and becomes 8, a climb of 0.4 is 1.6 and becomes 1; with cell size 0.2,
    // a radius of 0.5 becomes 3 cells.
    config.walkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.AgentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / config.cs));
    // In cells, as Recast expects: 12 units at cell size 0.25 are 48.
    config.maxEdgeLen = static_cast<int>(s_maxEdgeLength / config.cs);
    config.maxSimplificationError = s_maxEdgeError;
    // Recast takes areas in cells, so the sides are squared: 64 to survive, 400 to stay unmerged.
    config.minRegionArea = s_minRegionSide * s_minRegionSide;
    config.mergeRegionArea = s_mergeRegionSide * s_mergeRegionSide;
    // Detour's own limit on corners per polygon, which the packing step at the end requires.
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The detail settings are in world units, unlike the cell counts above: at cell size 0.25 a
    // sample is taken every 1.5 units.
    config.detailSampleDist = config.cs * s_detailSampleCells;
    config.detailSampleMaxError = config.ch * s_detailMaxErrorCells;
    rcCalcBounds(vertices.data(), static_cast<int>(vertices.size() / 3), config.bmin, config.bmax);
    // Room above the highest surface, so an agent standing on it has its headroom inside the grid.
    config.bmax[1] += settings.AgentHeight;
    const float sideX = (config.bmax[0] - config.bmin[0]) / config.cs;
    const float sideZ = (config.bmax[2] - config.bmin[2]) / config.cs;
    const float sideY = (config.bmax[1] - config.bmin[1]) / config.ch;
    // Tested on floating-point sizes before rcCalcGridSize converts them to int, where a huge
    // level could overflow. The negated form also refuses NaN, and the product is taken in double.
    if (!(sideX < s_maxGridSide && sideZ < s_maxGridSide && sideY < s_maxGridHeight &&
          static_cast<double>(sideX + 1) * static_cast<double>(sideZ + 1) <
              static_cast<double>(s_maxGridCells))) {
        Fail(name, "the level is too large for the cell size (raise cellSize or cellHeight)");
        return std::nullopt;
    }
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // rcCalcGridSize rounds to the nearest cell, so geometry narrower than half a cell gets a
    // width or height of 0.
    if (config.width < 1 || config.height < 1) {
        Fail(name, "the geometry has no extent on the ground plane");
        return std::nullopt;
    }

    // False turns off Recast's own logging and timers; failures are reported through Fail instead.
    rcContext context(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        Fail(name, "out of memory for the voxel grid");
        return std::nullopt;
    }
    // Walkable surfaces first: where an obstacle's span merges with a floor's, the obstacle's
    // blocking area then wins unless their tops are within a step of each other.
    bool ok = true;
    Rasterize(context, vertices, geometry, true, config.walkableSlopeAngle, *solid, config.walkableClimb, ok);
    Rasterize(context, vertices, geometry, false, config.walkableSlopeAngle, *solid, config.walkableClimb,
              ok);
    if (!ok) {
        Fail(name, "rasterizing the geometry failed");
        return std::nullopt;
    }
    // The first filter makes low blocking spans, such as kerbs within the climb height, walkable
    // from a walkable neighbour below. The next two take away ledges and places without headroom.
    // They run last so that they also judge the spans the first one opened up.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        Fail(name, "building the compact voxel grid failed");
        return std::nullopt;
    }
    // The later stages read only the compact grid, so the voxel memory is released early.
    solid.reset();
    // Solid insides block before the erosion, so the agent radius is kept from them too.
    for (const NavMeshGeometry::SolidVolume& volume : geometry.GetSolidVolumes()) {
        std::vector<float> footprint;
        for (const glm::vec2& corner : volume.Footprint) {
            // Recast wants three floats per corner but uses only x and z here; the height range is
            // passed separately.
            footprint.insert(footprint.end(), {corner.x, 0.0f, corner.y});
        }
        const float minY = volume.MinY - config.ch;
        // A kept top stays walkable because the blocked range ends two cells below it. With cell
        // height 0.25 and a volume from 0 to 2, the range is -0.25 to 1.5, or up to 2.25 when the
        // top is blocked too.
        const float maxY = volume.KeepsTop ? volume.MaxY - 2.0f * config.ch : volume.MaxY + config.ch;
        // False for a kept-top volume no more than one cell high, which then blocks nothing.
        if (maxY > minY) {
            rcMarkConvexPolyArea(&context, footprint.data(), static_cast<int>(volume.Footprint.size()), minY,
                                 maxY, RC_NULL_AREA, *compact);
        }
    }
    // Erosion comes before the regions so that they cover only ground where the agent's centre may
    // be. rcBuildRegions works from the distance field, so that has to exist first. The border
    // size is 0 because the level is baked as a single tile.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        Fail(name, "building the walkable regions failed");
        return std::nullopt;
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        Fail(name, "tracing the region outlines failed");
        return std::nullopt;
    }
    // An empty result is not a failure to Recast, so it is caught here with a message that points
    // to the agent settings.
    if (contours->nconts == 0) {
        Fail(name, "nothing is walkable for these agent settings");
        return std::nullopt;
    }
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        Fail(name, "building the polygons failed");
        return std::nullopt;
    }
    if (polygons->npolys == 0) {
        Fail(name, "nothing is walkable for these agent settings");
        return std::nullopt;
    }
    // Detour refuses to pack this many corners, as its polygons store 16-bit indices; checking
    // here gives a reason the user can act on.
    if (polygons->nverts >= 0xffff) {
        Fail(name, "the mesh has too many corners (raise cellSize)");
        return std::nullopt;
    }
    // Adds height samples to the flat polygons, taken from the compact grid, which must therefore
    // live until here.
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        Fail(name, "building the height detail failed");
        return std::nullopt;
    }
    // One area and one flag: every polygon is plain walkable ground.
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->areas[i] = 0;
        // Detour's standard filter passes a polygon only if it shares a flag bit with the filter's
        // include mask, so a flag of 0 would shut it out of every query.
        polygons->flags[i] = 1;
    }

    // Zero-initialised, so the fields not set below, such as off-mesh links and the tile position,
    // mean none and zero.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, straight from the settings; the rounded cell counts in config are only for
    // Recast.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The bounding-volume tree lets Detour find polygons near a point without testing all of them.
    params.buildBvTree = true;
    unsigned char* meshData = nullptr;
    int meshSize = 0;
    if (!dtCreateNavMeshData(&params, &meshData, &meshSize)) {
        Fail(name, "packing the mesh failed");
        return std::nullopt;
    }
    // Copied first, because the buffer was allocated by Detour and has to go back through dtFree.
    std::vector<std::uint8_t> bytes(meshData, meshData + meshSize);
    dtFree(meshData);
    return bytes;
}

// Binary mode keeps the bytes exactly as stored, which matters as the text goes into the source
// hash. An empty file yields an empty string, not nullopt.
std::optional<std::string> ReadText(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

} // namespace

// Writes no file and passes no source hash, as the geometry need not come from an asset. Null when
// the bake fails.
std::shared_ptr<NavMeshData> NavMeshBaker::Bake(const NavMeshGeometry& geometry,
                                                const NavMeshBuildSettings& settings, std::string_view name) {
    std::optional<std::vector<std::uint8_t>> bytes = BakeMeshData(geometry, settings, name);
    if (!bytes) {
        return nullptr;
    }
    return NavMeshData::Create(name, settings, std::move(*bytes));
}

// Returns true only when the baked file has been saved. The source level is built inside the
// current world, so one has to exist.
bool NavMeshBaker::BakeAsset(std::string_view assetPath) {
    const std::string assetFile = Resources::FilePath(assetPath);
    ContentContext context(assetFile);
    const std::optional<nlohmann::json> document = JsonFile::Read(assetFile, context);
    if (!document) {
        return false;
    }
    if (!document->is_object()) {
        context.Error("", "expected an object {\"type\": \"Engine.NavMeshData\", \"fields\": {...}}");
        return false;
    }
    // A missing type is accepted. A type that is not a string leaves named null, which fails the
    // comparison just like a wrong or unknown type.
    if (auto type = document->find("type"); type != document->end()) {
        std::string error;
        const TypeInfo* named =
            type->is_string() ? context.FindType(type->get<std::string>(), error) : nullptr;
        if (named != &NavMeshData::StaticType()) {
            context.Error("type", "expected " + NavMeshData::StaticType().FullName);
            return false;
        }
    }
    // A temporary object that only carries the recipe's source path and settings; the baked mesh
    // is created separately at the end.
    NavMeshData recipe;
    if (auto fields = document->find("fields"); fields != document->end() && fields->is_object()) {
        JsonFieldReader reader(*fields, "fields", context, true);
        recipe.VisitFields(reader);
        reader.Finish();
    }
    if (recipe.GetSource().empty()) {
        context.Error("fields._source", "names no hierarchy to bake");
        return false;
    }

    const std::string sourceFile = Resources::FilePath(recipe.GetSource());
    // The raw text is read apart from the parsed document because the hash is taken over the text.
    const std::optional<std::string> sourceText = ReadText(sourceFile);
    ContentContext sourceContext(sourceFile);
    const std::optional<nlohmann::json> source =
        sourceText ? JsonFile::Read(sourceFile, sourceContext) : std::nullopt;
    if (!source) {
        // An unreadable file is reported against the field that names it. When the text could be
        // read, the failure lies in JsonFile::Read, which was given the source's own context.
        if (!sourceText) {
            context.Error("fields._source",
                          "'" + recipe.GetSource() + "' cannot be read (" + sourceFile + ")");
        }
        return false;
    }

    // Built under an inactive holder, so no component of the level runs while it is measured.
    World& world = World::Current();
    SceneObject& holder = world.CreateObject("NavMeshBake");
    holder.SetActive(false);
    std::vector<SceneObject*> roots;
    // Set before the build, so content errors are counted but not printed; the count is used for
    // the single warning below.
    sourceContext.SetQuiet(true);
    world.CreateBatch([&](World& batchWorld) -> SceneObject& {
        roots = HierarchyReader::Build(batchWorld, *source, sourceContext, &holder.GetTransform());
        return holder;
    });
    const NavMeshGeometry geometry = NavMeshGeometry::Gather(roots);
    // Destroying the holder takes the built level with it, so roots must not be used after this;
    // gathering has to come first.
    world.DestroyImmediate(holder);
    // Content errors do not stop the bake; it goes on with whatever geometry could be built.
    if (sourceContext.ErrorCount() > 0) {
        Log::Warning(sourceFile + ": " + std::to_string(sourceContext.ErrorCount()) +
                     " content error(s), not shown here (the game reports them when it loads the level)");
    }

    const NavMeshBuildSettings& settings = recipe.GetSettings();
    std::optional<std::vector<std::uint8_t>> bytes = BakeMeshData(geometry, settings, assetPath);
    if (!bytes) {
        return false;
    }
    // The hash covers the source text and the settings, so a change in either gives a different
    // value from the one stored with the bake.
    const std::shared_ptr<NavMeshData> baked = NavMeshData::Create(
        assetPath, settings, std::move(*bytes), NavMeshData::SourceHash(*sourceText, settings));
    return baked != nullptr && baked->SaveBaked(NavMeshData::BakedFilePath(assetPath));
}

} // namespace Engine
