/*
 * Checks the raw bytes of a single-tile Detour mesh and reads polygon outlines from them. Layout
 * computes from the header's counts where each array starts; CheckMeshData compares the resulting
 * total with the data's size and then follows the indices stored inside. Its checks build on each
 * other: counts are bounded before Layout multiplies them, and the size is confirmed before an
 * array is read. MeshPolygons checks nothing, so its data must have passed CheckMeshData.
 */
#include "engine/nav/internal/NavMeshTile.h"

#include <cmath>
#include <cstring>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>

namespace Engine::NavInternal {
namespace {

// The parts of a tile in the order and alignment the library lays them out.
struct TileLayout {
    std::size_t Vertices = 0;
    std::size_t Polygons = 0;
    std::size_t DetailMeshes = 0;
    std::size_t DetailVertices = 0;
    std::size_t DetailTriangles = 0;
    std::size_t BvNodes = 0;
    std::size_t Total = 0;
};

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
std::size_t Align4(std::size_t size) {
    return (size + 3) & ~static_cast<std::size_t>(3);
}

// The order of the steps is the layout itself, as each offset is the sum of the sizes before it.
// Counts must not be negative, since the cast would turn them into huge sizes.
TileLayout Layout(const dtMeshHeader& header) {
    const auto count = [](int value) { return static_cast<std::size_t>(value); };
    TileLayout layout;
    std::size_t offset = Align4(sizeof(dtMeshHeader));
    layout.Vertices = offset;
    offset += Align4(sizeof(float) * 3 * count(header.vertCount));
    layout.Polygons = offset;
    offset += Align4(sizeof(dtPoly) * count(header.polyCount));
    // Links get no offset, as nothing here reads them, but their room still shifts what follows.
    offset += Align4(sizeof(dtLink) * count(header.maxLinkCount));
    layout.DetailMeshes = offset;
    offset += Align4(sizeof(dtPolyDetail) * count(header.detailMeshCount));
    layout.DetailVertices = offset;
    offset += Align4(sizeof(float) * 3 * count(header.detailVertCount));
    layout.DetailTriangles = offset;
    // Four bytes a triangle: three corner indices and a byte of edge flags.
    offset += Align4(4 * count(header.detailTriCount));
    layout.BvNodes = offset;
    offset += Align4(sizeof(dtBVNode) * count(header.bvNodeCount));
    offset += Align4(sizeof(dtOffMeshConnection) * count(header.offMeshConCount));
    layout.Total = offset;
    return layout;
}

// Copies through memcpy, since the bytes need not be aligned for T; the caller makes sure that the
// range lies inside data.
template <class T>
T ReadAt(std::span<const std::uint8_t> data, std::size_t offset) {
    T value;
    std::memcpy(&value, data.data() + offset, sizeof(T));
    return value;
}

bool AllFinite(const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(values[i])) {
            return false;
        }
    }
    return true;
}

// Reads from raw bytes at any alignment, where AllFinite needs real floats; count is in floats,
// not vertices.
bool FloatsFinite(std::span<const std::uint8_t> data, std::size_t offset, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!std::isfinite(ReadAt<float>(data, offset + i * sizeof(float)))) {
            return false;
        }
    }
    return true;
}

} // namespace

// Returns the first problem found, or an empty string when the data passes. A level mesh with
// equal lowest and highest y is accepted; one without extent in x or z is not.
std::string CheckMeshData(std::span<const std::uint8_t> data) {
    if (data.size() < sizeof(dtMeshHeader)) {
        return "mesh data shorter than its header";
    }
    const auto header = ReadAt<dtMeshHeader>(data, 0);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        return "mesh data of another format or version";
    }
    // Bounded so that the layout arithmetic below cannot overflow.
    constexpr int s_maxCount = 1 << 24;
    for (const int count :
         {header.polyCount, header.vertCount, header.maxLinkCount, header.detailMeshCount,
          header.detailVertCount, header.detailTriCount, header.bvNodeCount, header.offMeshConCount}) {
        if (count < 0 || count > s_maxCount) {
            return "mesh data with an impossible element count";
        }
    }
    if (header.polyCount == 0 || header.vertCount < 3) {
        return "mesh data without polygons";
    }
    // Baked meshes have no off-mesh links: every polygon is ground and has its height detail.
    if (header.offMeshConCount != 0 || header.offMeshBase != header.polyCount ||
        header.detailMeshCount != header.polyCount) {
        return "mesh data with unsupported links";
    }
    if (header.x != 0 || header.y != 0 || header.layer != 0) {
        return "mesh data of a tiled mesh";
    }
    if (!AllFinite(header.bmin, 3) || !AllFinite(header.bmax, 3) || !std::isfinite(header.walkableHeight) ||
        !std::isfinite(header.walkableRadius) || !std::isfinite(header.walkableClimb) ||
        !std::isfinite(header.bvQuantFactor) || header.bvQuantFactor <= 0.0f) {
        return "mesh data with invalid numbers";
    }
    // The library divides by the tile's ground extent.
    if (!(header.bmax[0] > header.bmin[0]) || !(header.bmax[2] > header.bmin[2]) ||
        !(header.bmax[1] >= header.bmin[1])) {
        return "mesh data with empty bounds";
    }
    const TileLayout layout = Layout(header);
    // An exact match puts each array fully inside data, so the loops below only have to check what
    // the elements hold.
    if (layout.Total != data.size()) {
        return "mesh data of the wrong size";
    }
    if (!FloatsFinite(data, layout.Vertices, 3 * static_cast<std::size_t>(header.vertCount)) ||
        !FloatsFinite(data, layout.DetailVertices, 3 * static_cast<std::size_t>(header.detailVertCount))) {
        return "mesh data with invalid vertices";
    }
    for (int i = 0; i < header.polyCount; ++i) {
        const auto poly =
            ReadAt<dtPoly>(data, layout.Polygons + sizeof(dtPoly) * static_cast<std::size_t>(i));
        // vertCount has to be checked before it bounds the loop over verts and neis, which have
        // DT_VERTS_PER_POLYGON entries.
        if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON ||
            poly.getType() != DT_POLYTYPE_GROUND) {
            return "mesh data with a malformed polygon";
        }
        for (int j = 0; j < poly.vertCount; ++j) {
            if (poly.verts[j] >= header.vertCount) {
                return "mesh data with a polygon corner out of range";
            }
            // 0 marks an edge without a neighbour and polygon numbers count from 1, so with 10
            // polygons the value 10 is valid and names index 9. Values with DT_EXT_LINK are not
            // polygon numbers.
            const unsigned short neighbour = poly.neis[j];
            if (neighbour != 0 && (neighbour & DT_EXT_LINK) == 0 && neighbour > header.polyCount) {
                return "mesh data with a neighbour out of range";
            }
        }
        const auto detail = ReadAt<dtPolyDetail>(data, layout.DetailMeshes + sizeof(dtPolyDetail) *
                                                                                 static_cast<std::size_t>(i));
        // Widened to 64 bits so that a base near the 32-bit limit cannot wrap round to a small sum
        // and pass.
        if (static_cast<std::uint64_t>(detail.vertBase) + detail.vertCount >
                static_cast<std::uint64_t>(header.detailVertCount) ||
            static_cast<std::uint64_t>(detail.triBase) + detail.triCount >
                static_cast<std::uint64_t>(header.detailTriCount)) {
            return "mesh data with height detail out of range";
        }
        for (unsigned t = 0; t < detail.triCount; ++t) {
            const std::size_t at =
                layout.DetailTriangles + 4 * (static_cast<std::size_t>(detail.triBase) + t);
            for (std::size_t k = 0; k < 3; ++k) {
                // Indices run through the polygon's own corners first and then its detail
                // vertices: with 4 and 2 of them, 0 to 5 are valid.
                if (data[at + k] >= poly.vertCount + detail.vertCount) {
                    return "mesh data with a height-detail corner out of range";
                }
            }
        }
    }
    // With 5 nodes, an inner node at index 2 holding -3 leads to 5, the end, and passes; -4 would
    // lead to 6 and is refused.
    for (int i = 0; i < header.bvNodeCount; ++i) {
        const auto node =
            ReadAt<dtBVNode>(data, layout.BvNodes + sizeof(dtBVNode) * static_cast<std::size_t>(i));
        // A leaf names a polygon; an inner node skips ahead, never past the end.
        if (node.i >= 0
                ? node.i >= header.polyCount
                : static_cast<std::int64_t>(i) - node.i > static_cast<std::int64_t>(header.bvNodeCount)) {
            return "mesh data with a broken search tree";
        }
    }
    return {};
}

std::vector<std::vector<glm::vec3>> MeshPolygons(std::span<const std::uint8_t> data) {
    const auto header = ReadAt<dtMeshHeader>(data, 0);
    const TileLayout layout = Layout(header);
    std::vector<std::vector<glm::vec3>> polygons;
    polygons.reserve(static_cast<std::size_t>(header.polyCount));
    for (int i = 0; i < header.polyCount; ++i) {
        const auto poly =
            ReadAt<dtPoly>(data, layout.Polygons + sizeof(dtPoly) * static_cast<std::size_t>(i));
        std::vector<glm::vec3>& corners = polygons.emplace_back();
        for (int j = 0; j < poly.vertCount; ++j) {
            // Three floats to a vertex: vertex 2 starts 24 bytes into the array.
            const std::size_t at = layout.Vertices + sizeof(float) * 3 * poly.verts[j];
            corners.emplace_back(ReadAt<float>(data, at), ReadAt<float>(data, at + 4),
                                 ReadAt<float>(data, at + 8));
        }
    }
    return polygons;
}

} // namespace Engine::NavInternal
