#pragma once
// Checks on mesh data in the navigation library's single-tile format before the library touches it:
// the library trusts its input, and baked files come from disk.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine::NavInternal {

// Empty when the data is one tile of this library version whose sizes, indices and numbers are all
// consistent (so loading and querying it stays inside the buffer), else the first fault found.
std::string CheckMeshData(std::span<const std::uint8_t> data);
// Each polygon's corners in order; the data must have passed CheckMeshData.
std::vector<std::vector<glm::vec3>> MeshPolygons(std::span<const std::uint8_t> data);

} // namespace Engine::NavInternal
