/*
 * Encodes and decodes the parts of the format that need no template: strings and collection
 * counts. The sign of the leading int32 selects the form, and the readers compare each stated size
 * with the bytes left before they consume or convert the content. Bad input ends in
 * BinaryReader::Fail, while a value too large to write throws SerializationError before any of its
 * bytes are appended.
 */
#include "framework/data/DataFormat.h"

#include <limits>

#include "engine/text/Utf8.h"
#include "framework/data/SerializationError.h"

namespace VxFramework::Detail {
namespace {

// Sizes are stored as int32, so 2147483647 is the largest; its complement, -2147483648, still
// fits.
constexpr std::size_t s_maxCount = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// The view shares the reader's bytes and must not outlive the input.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

void WriteString(BinaryWriter& writer, const std::string* text) {
    if (text == nullptr) {
        writer.WriteInt32(-1);
        return;
    }
    // An empty string is 0, not ~0 (which is -1, the absent string).
    if (text->empty()) {
        writer.WriteInt32(0);
        return;
    }
    if (text->size() > s_maxCount) {
        throw SerializationError("string of " + std::to_string(text->size()) + " bytes is too long to save");
    }
    // The complement makes the header negative, which marks UTF-8. "né" has 3 bytes and 2 UTF-16
    // units, so it is written as -4, then 2, then the 3 bytes: 11 bytes in all.
    writer.WriteInt32(~static_cast<std::int32_t>(text->size()));
    writer.WriteInt32(static_cast<std::int32_t>(Engine::Utf16Length(*text)));
    writer.WriteBytes({reinterpret_cast<const std::uint8_t*>(text->data()), text->size()});
}

std::optional<std::string> ReadString(BinaryReader& reader) {
    const std::int32_t header = reader.ReadInt32();
    if (header == -1) {
        return std::nullopt;
    }
    if (header == 0) {
        return std::string();
    }
    // -1 was handled above, so the header is -2 or less and the complement gives at least 1 byte:
    // -4 gives 3.
    if (header < 0) {
        const auto byteCount = static_cast<std::size_t>(~header);
        // The stated UTF-16 length is only a hint of the writer's; the text is decoded from the bytes.
        reader.ReadInt32();
        if (byteCount > reader.Remaining()) {
            reader.Fail("string of " + std::to_string(byteCount) + " UTF-8 bytes runs past the end (" +
                        std::to_string(reader.Remaining()) + " bytes left)");
        }
        return Engine::SanitizeUtf8(AsText(reader.ReadBytes(byteCount)));
    }
    // A positive header counts UTF-16 units of 2 bytes each, so 3 means 6 bytes. Widening before
    // the multiplication keeps a large header from overflowing int32.
    const std::size_t byteCount = 2 * static_cast<std::size_t>(header);
    if (byteCount > reader.Remaining()) {
        reader.Fail("string of " + std::to_string(header) + " UTF-16 units runs past the end (" +
                    std::to_string(reader.Remaining()) + " bytes left)");
    }
    return Engine::Utf16LeToUtf8(reader.ReadBytes(byteCount));
}

void WriteCount(BinaryWriter& writer, std::size_t count) {
    if (count > s_maxCount) {
        throw SerializationError("collection of " + std::to_string(count) + " entries is too large to save");
    }
    writer.WriteInt32(static_cast<std::int32_t>(count));
}

std::optional<std::size_t> ReadCount(BinaryReader& reader, std::size_t minElementSize,
                                     std::string_view what) {
    const std::int32_t count = reader.ReadInt32();
    if (count == -1) {
        return std::nullopt;
    }
    if (count < 0) {
        reader.Fail("negative " + std::string(what) + " count " + std::to_string(count));
    }
    const auto stated = static_cast<std::size_t>(count);
    // Dividing avoids the overflow that multiplying the stated count could cause; minElementSize
    // must not be 0. With 20 bytes left and 4 per element, 5 entries pass and 6 fail. Callers
    // reserve memory from this result, so the check has to come first.
    if (stated > reader.Remaining() / minElementSize) {
        reader.Fail(std::string(what) + " of " + std::to_string(stated) + " entries cannot fit in the " +
                    std::to_string(reader.Remaining()) + " bytes left");
    }
    return stated;
}

} // namespace VxFramework::Detail
