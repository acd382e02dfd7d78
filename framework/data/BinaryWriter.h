#pragma once
// Appends the save format's primitive values to a byte buffer: little-endian, never padded.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace VxFramework {

class BinaryWriter {
public:
    // Appends one byte.
    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    // Appends 1 for true, 0 for false.
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    // Appends 4 bytes, two's complement, little-endian.
    void WriteInt32(std::int32_t value);
    // Appends the 4 bytes of the IEEE 754 binary32 value, little-endian (NaN payloads kept).
    void WriteFloat(float value);
    // Appends the bytes as they are.
    void WriteBytes(std::span<const std::uint8_t> bytes);

    // Everything written so far.
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    // Hands the buffer over and leaves the writer empty.
    std::vector<std::uint8_t> TakeBytes() { return std::move(_bytes); }

private:
    std::vector<std::uint8_t> _bytes;
};

} // namespace VxFramework
