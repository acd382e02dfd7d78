#pragma once
// The baked-file format: "NAVMESH\0", format version (u32), byte-order mark (u32 0x01020304), the six
// build settings (f32, in NavMeshBuildSettings order), the source hash (u64), the mesh data's size
// (u64) and FNV-1a checksum (u64), then the mesh data. Numbers in this machine's byte order, which
// the mark detects.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nav/NavMeshBuildSettings.h"

namespace Engine::NavInternal {

struct BakedFile {
    NavMeshBuildSettings Settings;
    std::uint64_t SourceHash = 0;
    std::vector<std::uint8_t> MeshData;
};

// 64-bit FNV-1a, continuing from hash.
std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes, std::uint64_t hash = 14695981039346656037ull);
std::vector<std::uint8_t> EncodeBakedFile(const BakedFile& file);
// None with the reason in error when the bytes are not a whole baked file of this format; the mesh
// data itself is checked by the caller.
std::optional<BakedFile> DecodeBakedFile(std::span<const std::uint8_t> bytes, std::string& error);

} // namespace Engine::NavInternal
