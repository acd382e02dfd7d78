#pragma once
// Turns a persisted value into save-file bytes and back (the format is described in DataFormat.h).
// Bytes after the record are ignored on read: the format has no length field to check them against,
// and a file that was extended by a later writer still loads.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "framework/data/BinaryReader.h"
#include "framework/data/BinaryWriter.h"
#include "framework/data/DataFormat.h"

namespace VxFramework {

class DataSerializer {
public:
    DataSerializer() = delete;

    // The bytes of the value (normally a record; any persisted type works). Throws
    // SerializationError for a value the format cannot hold.
    template <class T>
    static std::vector<std::uint8_t> Serialize(const T& value) {
        BinaryWriter writer;
        DataFormat<T>::Write(writer, value);
        return writer.TakeBytes();
    }

    // A new record read from the bytes, or null when they hold an absent record (0xFF). Throws
    // SerializationError for damaged or foreign bytes.
    template <DataRecord T>
    static std::unique_ptr<T> Deserialize(std::span<const std::uint8_t> bytes) {
        BinaryReader reader(bytes);
        std::unique_ptr<T> record;
        DataFormat<std::unique_ptr<T>>::Read(reader, record);
        return record;
    }
};

} // namespace VxFramework
