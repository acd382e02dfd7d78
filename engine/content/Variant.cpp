/*
 * Implements the reads, kind names and equality of a value whose kind tag decides which member
 * counts. Number reads convert between int and float, while equality converts nothing.
 */
#include "engine/content/Variant.h"

namespace Engine {

std::string_view VariantKindName(VariantKind kind) {
    switch (kind) {
    case VariantKind::None:
        return "none";
    case VariantKind::Bool:
        return "bool";
    case VariantKind::Int:
        return "int";
    case VariantKind::Float:
        return "float";
    case VariantKind::String:
        return "string";
    case VariantKind::Object:
        return "object";
    }
    // Reached only by a value outside the declared kinds.
    return "none";
}

std::int32_t Variant::AsInt() const {
    switch (_kind) {
    case VariantKind::Int:
        return _int;
    case VariantKind::Float:
        // Drops the fraction: 2.9 gives 2 and -2.9 gives -2. The float must fit the int range, or
        // the conversion is undefined.
        return static_cast<std::int32_t>(_float);
    default:
        return 0;
    }
}

float Variant::AsFloat() const {
    switch (_kind) {
    case VariantKind::Float:
        return _float;
    case VariantKind::Int:
        // Ints beyond 24 bits may round: 16777217 becomes 16777216.
        return static_cast<float>(_int);
    default:
        return 0.0f;
    }
}

const std::string& Variant::AsString() const {
    static const std::string s_empty;
    return _kind == VariantKind::String ? _string : s_empty;
}

// Int 3 and float 3.0 differ because their kinds do; two nones are equal, and a NaN float does not
// equal itself.
bool operator==(const Variant& a, const Variant& b) {
    if (a._kind != b._kind) {
        return false;
    }
    switch (a._kind) {
    case VariantKind::None:
        return true;
    case VariantKind::Bool:
        return a._bool == b._bool;
    case VariantKind::Int:
        return a._int == b._int;
    case VariantKind::Float:
        return a._float == b._float;
    case VariantKind::String:
        return a._string == b._string;
    case VariantKind::Object:
        return a._object == b._object;
    }
    return false;
}

} // namespace Engine
