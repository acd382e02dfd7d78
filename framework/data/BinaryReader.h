#pragma once
// Reads the save format's primitive values from a byte span, never past its end: every read that
// would run out of bytes throws SerializationError naming the byte offset. The reader also bounds
// how deeply records nest, so no input can drive unbounded recursion.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace VxFramework {

class BinaryReader {
public:
    // Records nested deeper than this are refused (the game's blocks nest three deep).
    static constexpr int MaxRecordDepth = 64;

    explicit BinaryReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::uint8_t ReadByte();
    // Any byte other than 0 reads as true.
    bool ReadBool() { return ReadByte() != 0; }
    // 4 bytes, two's complement, little-endian.
    std::int32_t ReadInt32();
    // 4 bytes of IEEE 754 binary32, little-endian.
    float ReadFloat();
    // The next count bytes, viewed in place (valid while the input lives).
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    // Bytes not read yet.
    std::size_t Remaining() const { return _bytes.size() - _position; }
    // Offset of the next byte to read.
    std::size_t Position() const { return _position; }

    // Throws SerializationError with the reason and the current offset.
    [[noreturn]] void Fail(std::string_view reason) const;

    // Marks one record level entered for as long as it lives; throws past MaxRecordDepth.
    class DepthGuard {
    public:
        explicit DepthGuard(BinaryReader& reader);
        ~DepthGuard() { --_reader._depth; }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        BinaryReader& _reader;
    };

private:
    void Require(std::size_t count) const;

    std::span<const std::uint8_t> _bytes;
    std::size_t _position = 0;
    int _depth = 0;
};

} // namespace VxFramework
