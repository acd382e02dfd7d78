/*
 * Builds the little-endian bytes by shifting, so the output does not depend on the host's byte
 * order; floats take the same path as integers.
 */
#include "framework/data/BinaryWriter.h"

#include <bit>

namespace VxFramework {

void BinaryWriter::WriteInt32(std::int32_t value) {
    // Unsigned, so the shifts work on the plain bit pattern: -2 is written as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                   static_cast<std::uint8_t>(bits >> 16),
                                   static_cast<std::uint8_t>(bits >> 24)};
    _bytes.insert(_bytes.end(), std::begin(bytes), std::end(bytes));
}

void BinaryWriter::WriteFloat(float value) {
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void BinaryWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

} // namespace VxFramework
