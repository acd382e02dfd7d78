/*
 * Turns a BakedFile into one flat byte buffer and back. EncodeBakedFile appends the fields with
 * Put and DecodeBakedFile reads them with Take, so both must go through the same fields in the
 * same order and widths. A changed layout also needs a new s_headerSize and s_version, or older
 * files would be misread.
 */
#include "engine/nav/internal/NavMeshFile.h"

#include <array>
#include <cstring>

namespace Engine::NavInternal {
namespace {

constexpr std::array<char, 8> s_magic = {'N', 'A', 'V', 'M', 'E', 'S', 'H', '\0'};
constexpr std::uint32_t s_version = 1;
constexpr std::uint32_t s_byteOrderMark = 0x01020304u;
// Magic, version, mark, six floats, source hash, mesh size and checksum: 64 bytes in all, the
// least a file can have.
constexpr std::size_t s_headerSize = 8 + 4 + 4 + 6 * 4 + 8 + 8 + 8;

template <class T>
void Put(std::vector<std::uint8_t>& out, const T& value) {
    const std::size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));
}

// Copies through memcpy because offset need not be aligned for T. There is no bounds check: the
// caller must have made sure that sizeof(T) bytes remain.
template <class T>
T Take(std::span<const std::uint8_t> bytes, std::size_t& offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    offset += sizeof(T);
    return value;
}

} // namespace

// Hashing two pieces in turn, with the first result passed as hash, equals hashing them joined; an
// empty span returns hash unchanged.
std::uint64_t Fnv1a(std::span<const std::uint8_t> bytes, std::uint64_t hash) {
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::vector<std::uint8_t> EncodeBakedFile(const BakedFile& file) {
    std::vector<std::uint8_t> out;
    out.reserve(s_headerSize + file.MeshData.size());
    for (const char c : s_magic) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    Put(out, s_version);
    Put(out, s_byteOrderMark);
    const NavMeshBuildSettings& settings = file.Settings;
    for (const float value : {settings.AgentRadius, settings.AgentHeight, settings.AgentMaxClimb,
                              settings.AgentMaxSlope, settings.CellSize, settings.CellHeight}) {
        Put(out, value);
    }
    Put(out, file.SourceHash);
    Put(out, static_cast<std::uint64_t>(file.MeshData.size()));
    // The checksum covers the mesh data alone, not the settings or the source hash.
    Put(out, Fnv1a(file.MeshData));
    const std::size_t at = out.size();
    out.resize(at + file.MeshData.size());
    if (!file.MeshData.empty()) {
        std::memcpy(out.data() + at, file.MeshData.data(), file.MeshData.size());
    }
    return out;
}

std::optional<BakedFile> DecodeBakedFile(std::span<const std::uint8_t> bytes, std::string& error) {
    // The length check covers each Take below, which together with the magic read exactly the
    // header.
    if (bytes.size() < s_headerSize || std::memcmp(bytes.data(), s_magic.data(), s_magic.size()) != 0) {
        error = "not a baked navigation mesh";
        return std::nullopt;
    }
    std::size_t offset = s_magic.size();
    if (Take<std::uint32_t>(bytes, offset) != s_version) {
        error = "baked by another format version";
        return std::nullopt;
    }
    if (Take<std::uint32_t>(bytes, offset) != s_byteOrderMark) {
        error = "baked on a machine of another byte order";
        return std::nullopt;
    }
    BakedFile file;
    NavMeshBuildSettings& settings = file.Settings;
    for (float* value : {&settings.AgentRadius, &settings.AgentHeight, &settings.AgentMaxClimb,
                         &settings.AgentMaxSlope, &settings.CellSize, &settings.CellHeight}) {
        *value = Take<float>(bytes, offset);
    }
    file.SourceHash = Take<std::uint64_t>(bytes, offset);
    const auto size = Take<std::uint64_t>(bytes, offset);
    const auto checksum = Take<std::uint64_t>(bytes, offset);
    // offset is now 64, the header size, so the subtraction cannot wrap: a 164-byte file must
    // state a mesh size of 100.
    if (size != bytes.size() - offset) {
        error = "truncated or padded (the mesh size does not match the file)";
        return std::nullopt;
    }
    const std::span<const std::uint8_t> mesh = bytes.subspan(offset);
    if (Fnv1a(mesh) != checksum) {
        error = "corrupted (checksum mismatch)";
        return std::nullopt;
    }
    file.MeshData.assign(mesh.begin(), mesh.end());
    return file;
}

} // namespace Engine::NavInternal
