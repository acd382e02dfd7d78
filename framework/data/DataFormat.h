#pragma once
// How each persisted type is written to and read from a save file. A file holds one record; all
// numbers are little-endian and nothing is padded.
//
//   record          1 byte member count N, then its N members in declaration order (0xFF: absent)
//   bool            1 byte, 0 or 1 (any other byte reads as true)
//   int32, enum     4 bytes, two's complement (enumerations must have a 32-bit underlying type)
//   float           4 bytes, IEEE 754 binary32
//   string          int32 -1 absent, 0 empty, else ~utf8ByteCount, int32 UTF-16 unit count, the
//                   UTF-8 bytes; a positive int32 n followed by 2n bytes of UTF-16LE is also read
//   list            int32 -1 absent, else count, then the elements
//   dictionary      int32 -1 absent, else count, then key and value of each entry in order
//
// A record declares its members once, in a member function template visited in declaration order:
//
//     template <class Archive>
//     void Members(Archive& archive) { archive(_index, _datas); }
//
// (private is fine with `friend class VxFramework::DataAccess;`). A record may give its full type
// name for messages as `static constexpr const char* FullTypeName`. Absent-able forms:
// std::unique_ptr, std::shared_ptr or std::optional of a record; std::optional of a string, list or
// dictionary. The plain forms (a record, std::string, std::vector, OrderedDictionary held by value)
// are never written absent, and an absent marker read into one is a failure.
//
// Reading outside input is bounded: every count and length is checked against the bytes left before
// anything is allocated, a negative count other than -1 is a failure, a stated UTF-16 count in the
// UTF-8 form is never trusted, a repeated dictionary key is a failure, and records nest at most
// BinaryReader::MaxRecordDepth deep.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "framework/data/BinaryReader.h"
#include "framework/data/BinaryWriter.h"
#include "framework/data/OrderedDictionary.h"

namespace VxFramework {

// Calls a record's member list; records with a private list befriend it.
class DataAccess {
public:
    template <class R, class Archive>
    static auto Members(R& record, Archive& archive) -> decltype(record.Members(archive)) {
        return record.Members(archive);
    }
};

namespace Detail {

// Counts a record's members without touching them.
struct MemberCounter {
    int Count = 0;
    template <class... M>
    void operator()(M&...) {
        Count += static_cast<int>(sizeof...(M));
    }
};

inline constexpr std::uint8_t AbsentRecordHeader = 0xFF;

// Strings and counts: the non-generic parts of the format.
void WriteString(BinaryWriter& writer, const std::string* text);
std::optional<std::string> ReadString(BinaryReader& reader);
void WriteCount(BinaryWriter& writer, std::size_t count);
// The stated element count, or none for -1; fails for other negative counts and for counts that the
// bytes left could not hold at minElementSize bytes each.
std::optional<std::size_t> ReadCount(BinaryReader& reader, std::size_t minElementSize, std::string_view what);

template <class T>
constexpr bool s_alwaysFalse = false;

} // namespace Detail

// A type with a member list.
template <class T>
concept DataRecord = std::is_class_v<T> && requires(T& record, Detail::MemberCounter& counter) {
    DataAccess::Members(record, counter);
};

// The name used in messages: the type's FullTypeName when it declares one.
template <class T>
std::string DataTypeName() {
    if constexpr (requires {
                      { T::FullTypeName } -> std::convertible_to<std::string_view>;
                  }) {
        return std::string(T::FullTypeName);
    } else {
        return Engine::DemangledTypeName(typeid(T));
    }
}

// Write, Read (replacing the value) and MinSize (the fewest bytes one value takes, used to bound
// counts) of each persisted type; specialise it to persist another member type.
template <class T>
struct DataFormat {
    static_assert(Detail::s_alwaysFalse<T>, "this type cannot be persisted in a save file");
};

namespace Detail {

// The zero value of a member the file does not hold: false, 0, 0.0, none, empty; a record held by
// value gets every member zeroed.
template <class T>
void AssignZero(T& value);

struct RecordWriter {
    BinaryWriter& Writer;
    template <class... M>
    void operator()(M&... members) {
        (DataFormat<std::remove_cv_t<M>>::Write(Writer, members), ...);
    }
};

struct RecordReader {
    BinaryReader& Reader;
    int StoredCount;
    int Index = 0;
    template <class... M>
    void operator()(M&... members) {
        (Visit(members), ...);
    }
    template <class M>
    void Visit(M& member) {
        if (Index < StoredCount) {
            DataFormat<M>::Read(Reader, member);
        } else {
            AssignZero(member);
        }
        ++Index;
    }
};

struct ZeroAssigner {
    template <class... M>
    void operator()(M&... members) {
        (AssignZero(members), ...);
    }
};

template <class T>
void AssignZero(T& value) {
    if constexpr (DataRecord<T>) {
        ZeroAssigner zero;
        DataAccess::Members(value, zero);
    } else {
        value = T{};
    }
}

template <class T>
int MemberCount(T& record) {
    MemberCounter counter;
    DataAccess::Members(record, counter);
    return counter.Count;
}

} // namespace Detail

template <>
struct DataFormat<bool> {
    static constexpr std::size_t MinSize = 1;
    static void Write(BinaryWriter& writer, bool value) { writer.WriteBool(value); }
    static void Read(BinaryReader& reader, bool& value) { value = reader.ReadBool(); }
};

template <>
struct DataFormat<std::int32_t> {
    static constexpr std::size_t MinSize = 4;
    static void Write(BinaryWriter& writer, std::int32_t value) { writer.WriteInt32(value); }
    static void Read(BinaryReader& reader, std::int32_t& value) { value = reader.ReadInt32(); }
};

template <>
struct DataFormat<float> {
    static constexpr std::size_t MinSize = 4;
    static void Write(BinaryWriter& writer, float value) { writer.WriteFloat(value); }
    static void Read(BinaryReader& reader, float& value) { value = reader.ReadFloat(); }
};

template <class E>
requires std::is_enum_v<E>
struct DataFormat<E> {
    static_assert(sizeof(std::underlying_type_t<E>) == 4,
                  "persisted enumerations have a 32-bit underlying type");
    static constexpr std::size_t MinSize = 4;
    static void Write(BinaryWriter& writer, E value) { writer.WriteInt32(static_cast<std::int32_t>(value)); }
    static void Read(BinaryReader& reader, E& value) { value = static_cast<E>(reader.ReadInt32()); }
};

template <>
struct DataFormat<std::string> {
    static constexpr std::size_t MinSize = 4;
    static void Write(BinaryWriter& writer, const std::string& value) { Detail::WriteString(writer, &value); }
    static void WriteNullable(BinaryWriter& writer, const std::string* value) {
        Detail::WriteString(writer, value);
    }
    static std::optional<std::string> ReadNullable(BinaryReader& reader) {
        return Detail::ReadString(reader);
    }
    static void Read(BinaryReader& reader, std::string& value) {
        std::optional<std::string> text = Detail::ReadString(reader);
        if (!text) {
            reader.Fail("absent string where a string is required");
        }
        value = std::move(*text);
    }
};

template <class E>
struct DataFormat<std::vector<E>> {
    static constexpr std::size_t MinSize = 4;
    static void Write(BinaryWriter& writer, const std::vector<E>& list) { WriteNullable(writer, &list); }
    static void WriteNullable(BinaryWriter& writer, const std::vector<E>* list) {
        if (list == nullptr) {
            writer.WriteInt32(-1);
            return;
        }
        Detail::WriteCount(writer, list->size());
        for (const E& element : *list) {
            DataFormat<E>::Write(writer, element);
        }
    }
    static std::optional<std::vector<E>> ReadNullable(BinaryReader& reader) {
        const std::optional<std::size_t> count = Detail::ReadCount(reader, DataFormat<E>::MinSize, "list");
        if (!count) {
            return std::nullopt;
        }
        std::vector<E> list;
        list.reserve(*count);
        for (std::size_t i = 0; i < *count; ++i) {
            E element{};
            DataFormat<E>::Read(reader, element);
            list.push_back(std::move(element));
        }
        return list;
    }
    static void Read(BinaryReader& reader, std::vector<E>& list) {
        std::optional<std::vector<E>> read = ReadNullable(reader);
        if (!read) {
            reader.Fail("absent list where a list is required");
        }
        list = std::move(*read);
    }
};

template <class K, class V>
struct DataFormat<OrderedDictionary<K, V>> {
    using Dictionary = OrderedDictionary<K, V>;
    static constexpr std::size_t MinSize = 4;
    static void Write(BinaryWriter& writer, const Dictionary& dictionary) {
        WriteNullable(writer, &dictionary);
    }
    static void WriteNullable(BinaryWriter& writer, const Dictionary* dictionary) {
        if (dictionary == nullptr) {
            writer.WriteInt32(-1);
            return;
        }
        Detail::WriteCount(writer, dictionary->Size());
        for (const auto& [key, value] : *dictionary) {
            DataFormat<K>::Write(writer, key);
            DataFormat<V>::Write(writer, value);
        }
    }
    static std::optional<Dictionary> ReadNullable(BinaryReader& reader) {
        const std::optional<std::size_t> count =
            Detail::ReadCount(reader, DataFormat<K>::MinSize + DataFormat<V>::MinSize, "dictionary");
        if (!count) {
            return std::nullopt;
        }
        Dictionary dictionary;
        dictionary.Reserve(*count);
        for (std::size_t i = 0; i < *count; ++i) {
            K key{};
            DataFormat<K>::Read(reader, key);
            V value{};
            DataFormat<V>::Read(reader, value);
            if (!dictionary.TryAdd(std::move(key), std::move(value))) {
                reader.Fail("duplicate dictionary key");
            }
        }
        return dictionary;
    }
    static void Read(BinaryReader& reader, Dictionary& dictionary) {
        std::optional<Dictionary> read = ReadNullable(reader);
        if (!read) {
            reader.Fail("absent dictionary where a dictionary is required");
        }
        dictionary = std::move(*read);
    }
};

// A string, list or dictionary that may be absent.
template <class X>
requires(!DataRecord<X>) struct DataFormat<std::optional<X>> {
    static constexpr std::size_t MinSize = DataFormat<X>::MinSize;
    static void Write(BinaryWriter& writer, const std::optional<X>& value) {
        DataFormat<X>::WriteNullable(writer, value ? &*value : nullptr);
    }
    static void Read(BinaryReader& reader, std::optional<X>& value) {
        value = DataFormat<X>::ReadNullable(reader);
    }
};

// A record held by value: always present.
template <DataRecord R>
struct DataFormat<R> {
    static constexpr std::size_t MinSize = 1;
    static void Write(BinaryWriter& writer, const R& record) {
        // The member list takes non-const references so that one list serves reading too; writing
        // only reads them.
        R& members = const_cast<R&>(record);
        const int count = Detail::MemberCount(members);
        if (count >= Detail::AbsentRecordHeader) {
            throw std::logic_error(DataTypeName<R>() + " has too many members for the save format");
        }
        writer.WriteByte(static_cast<std::uint8_t>(count));
        Detail::RecordWriter archive{writer};
        DataAccess::Members(members, archive);
    }
    static void Read(BinaryReader& reader, R& record) {
        const std::uint8_t header = reader.ReadByte();
        if (header == Detail::AbsentRecordHeader) {
            reader.Fail("absent record where a " + DataTypeName<R>() + " is required");
        }
        ReadMembers(reader, record, header);
    }
    // Assigns every member of the freshly made record: the stored ones from the data, the rest
    // their zero value (not the constructor's defaults).
    static void ReadMembers(BinaryReader& reader, R& record, std::uint8_t storedCount) {
        const BinaryReader::DepthGuard depth(reader);
        const int expected = Detail::MemberCount(record);
        if (storedCount > expected) {
            reader.Fail("invalid member count for " + DataTypeName<R>() + ": expected at most " +
                        std::to_string(expected) + ", stored " + std::to_string(storedCount));
        }
        Detail::RecordReader archive{reader, storedCount};
        DataAccess::Members(record, archive);
    }
};

namespace Detail {

// A record behind a holder that may be empty (0xFF in the file).
template <class Holder, class R>
struct NullableRecordFormat {
    static constexpr std::size_t MinSize = 1;
    static void Write(BinaryWriter& writer, const Holder& holder) {
        if (!holder) {
            writer.WriteByte(AbsentRecordHeader);
        } else {
            DataFormat<R>::Write(writer, *holder);
        }
    }
    static void Read(BinaryReader& reader, Holder& holder) {
        const std::uint8_t header = reader.ReadByte();
        if (header == AbsentRecordHeader) {
            holder = Holder{};
            return;
        }
        Holder made = Make();
        DataFormat<R>::ReadMembers(reader, *made, header);
        holder = std::move(made);
    }
    static Holder Make() {
        if constexpr (std::is_same_v<Holder, std::unique_ptr<R>>) {
            return std::make_unique<R>();
        } else if constexpr (std::is_same_v<Holder, std::shared_ptr<R>>) {
            return std::make_shared<R>();
        } else {
            return Holder(std::in_place);
        }
    }
};

} // namespace Detail

template <DataRecord R>
struct DataFormat<std::unique_ptr<R>> : Detail::NullableRecordFormat<std::unique_ptr<R>, R> {};
template <DataRecord R>
struct DataFormat<std::shared_ptr<R>> : Detail::NullableRecordFormat<std::shared_ptr<R>, R> {};
template <DataRecord R>
struct DataFormat<std::optional<R>> : Detail::NullableRecordFormat<std::optional<R>, R> {};

} // namespace VxFramework
