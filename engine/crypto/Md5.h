#pragma once
// The MD5 digest. Broken as a collision-resistant hash: use it only where a stored format or a peer
// fixes it (key derivation of existing records, checksums a server expects).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

using Md5Digest = std::array<std::uint8_t, 16>;

// The 16-byte digest of the bytes.
Md5Digest ComputeMd5(std::span<const std::uint8_t> bytes);
// The digest of the text's bytes as they stand (UTF-8 for the engine's texts).
Md5Digest ComputeMd5(std::string_view text);

} // namespace Engine
