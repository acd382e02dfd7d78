/*
 * Decodes little-endian values from a byte span through one moving position. Each read calls
 * Require before it advances, so input that is too short throws SerializationError with the
 * position unchanged.
 */
#include "framework/data/BinaryReader.h"

#include <bit>
#include <string>

#include "framework/data/SerializationError.h"

namespace VxFramework {

std::uint8_t BinaryReader::ReadByte() {
    Require(1);
    return _bytes[_position++];
}

std::int32_t BinaryReader::ReadInt32() {
    Require(4);
    const std::uint8_t* p = _bytes.data() + _position;
    _position += 4;
    // Shifting makes the result independent of the host's byte order: bytes 01 02 00 00 give 513.
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                               (static_cast<std::uint32_t>(p[2]) << 16) |
                               (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(bits);
}

float BinaryReader::ReadFloat() {
    return std::bit_cast<float>(ReadInt32());
}

std::span<const std::uint8_t> BinaryReader::ReadBytes(std::size_t count) {
    Require(count);
    // The result is a view into the reader's bytes, not a copy, so it must not outlive them.
    const auto result = _bytes.subspan(_position, count);
    _position += count;
    return result;
}

void BinaryReader::Fail(std::string_view reason) const {
    throw SerializationError(std::string(reason) + " (at byte " + std::to_string(_position) + ")");
}

void BinaryReader::Require(std::size_t count) const {
    if (count > Remaining()) {
        Fail("unexpected end of data: " + std::to_string(count) + " bytes needed, " +
             std::to_string(Remaining()) + " left");
    }
}

BinaryReader::DepthGuard::DepthGuard(BinaryReader& reader) : _reader(reader) {
    // Checked before the increment, because a constructor that throws gets no destructor call to
    // undo it.
    if (_reader._depth >= MaxRecordDepth) {
        _reader.Fail("records nested too deeply");
    }
    ++_reader._depth;
}

} // namespace VxFramework
