/*
 * Turns the variant inside a platform value into typed reads, defaults and text. The kind of a
 * value is the index of the alternative it holds, so a switch on Type and a typed read agree as
 * long as the variant and the enum keep the same order. Typed reads go through Get, which throws
 * on a mismatch, and ToString picks the matching read from Type first, so it does not run into
 * that error.
 */
#include "engine/platform/PlatformValue.h"

#include "engine/platform/PlatformError.h"

namespace Engine {

namespace {

// Elements are written bare, without the L that a single long gets: "long" with 0 and 20 gives
// long[]{0, 20}, and an empty array gives long[]{}.
template <class T>
std::string JoinArray(std::string_view typeName, const std::vector<T>& values) {
    std::string text(typeName);
    text += "[]{";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += std::to_string(values[i]);
    }
    text += '}';
    return text;
}

} // namespace

std::string_view PlatformTypeName(PlatformType type) {
    switch (type) {
    case PlatformType::Void:
        return "void";
    case PlatformType::Bool:
        return "boolean";
    case PlatformType::Int:
        return "int";
    case PlatformType::Long:
        return "long";
    case PlatformType::String:
        return "String";
    case PlatformType::IntArray:
        return "int[]";
    case PlatformType::LongArray:
        return "long[]";
    case PlatformType::Object:
        return "Object";
    }
    // Reached only when type holds a number outside the enumerators.
    return "?";
}

PlatformValue PlatformValue::DefaultOf(PlatformType type) {
    switch (type) {
    case PlatformType::Void:
        return {};
    case PlatformType::Bool:
        return false;
    case PlatformType::Int:
        return std::int32_t{0};
    case PlatformType::Long:
        // The width chooses the constructor and with it the type: a plain 0 here would make an
        // Int, and AsLong on it would throw.
        return std::int64_t{0};
    case PlatformType::String:
        return std::string();
    case PlatformType::IntArray:
        return std::vector<std::int32_t>();
    case PlatformType::LongArray:
        return std::vector<std::int64_t>();
    case PlatformType::Object:
        return PlatformObject{};
    }
    return {};
}

// The type test is made on T alone; expected only words the message, so each caller must pass the
// enumerator that belongs to its T. The reference points into this value and lasts until the value
// is changed or destroyed.
template <class T>
const T& PlatformValue::Get(PlatformType expected) const {
    if (const T* value = std::get_if<T>(&_value)) {
        return *value;
    }
    throw PlatformError("expected a value of type " + std::string(PlatformTypeName(expected)) + ", got " +
                        std::string(PlatformTypeName(Type())));
}

bool PlatformValue::AsBool() const {
    return Get<bool>(PlatformType::Bool);
}
std::int32_t PlatformValue::AsInt() const {
    return Get<std::int32_t>(PlatformType::Int);
}
std::int64_t PlatformValue::AsLong() const {
    return Get<std::int64_t>(PlatformType::Long);
}
const std::string& PlatformValue::AsString() const {
    return Get<std::string>(PlatformType::String);
}
const std::vector<std::int32_t>& PlatformValue::AsIntArray() const {
    return Get<std::vector<std::int32_t>>(PlatformType::IntArray);
}
const std::vector<std::int64_t>& PlatformValue::AsLongArray() const {
    return Get<std::vector<std::int64_t>>(PlatformType::LongArray);
}
PlatformObject PlatformValue::AsObject() const {
    return Get<PlatformObject>(PlatformType::Object);
}

std::string PlatformValue::ToString() const {
    switch (Type()) {
    case PlatformType::Void:
        return "void";
    case PlatformType::Bool:
        return AsBool() ? "true" : "false";
    case PlatformType::Int:
        return std::to_string(AsInt());
    case PlatformType::Long:
        // The suffix keeps overloads apart in text: the long 20 reads 20L, the int 20 reads 20.
        return std::to_string(AsLong()) + "L";
    case PlatformType::String:
        return '"' + AsString() + '"';
    case PlatformType::IntArray:
        return JoinArray("int", AsIntArray());
    case PlatformType::LongArray:
        return JoinArray("long", AsLongArray());
    case PlatformType::Object:
        return AsObject() ? "object#" + std::to_string(AsObject().Id) : "null";
    }
    return "?";
}

} // namespace Engine
