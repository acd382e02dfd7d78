#pragma once
// A designer constant of one of a few kinds: none, bool, int, float, string or an object reference.
// UI event listeners carry one as their argument; the field visitors read and write it as a plain
// JSON value (null, true, 3, 2.5, "text", {"ref": 4} or {"asset": "path"}).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace Engine {

enum class VariantKind { None, Bool, Int, Float, String, Object };

// The kind's name in content messages ("bool", "int", ...).
std::string_view VariantKindName(VariantKind kind);

class Variant {
public:
    Variant() = default;
    explicit Variant(bool value) : _kind(VariantKind::Bool), _bool(value) {}
    explicit Variant(std::int32_t value) : _kind(VariantKind::Int), _int(value) {}
    explicit Variant(float value) : _kind(VariantKind::Float), _float(value) {}
    explicit Variant(double value) : Variant(static_cast<float>(value)) {}
    explicit Variant(std::string value) : _kind(VariantKind::String), _string(std::move(value)) {}
    explicit Variant(const char* value) : Variant(std::string(value)) {}
    // A reference (a null object gives an object-kind variant that reads as none).
    explicit Variant(Object* value) : _kind(VariantKind::Object), _object(value) {}

    VariantKind GetKind() const { return _kind; }
    bool IsNone() const { return _kind == VariantKind::None; }

    // The bool, else false.
    bool AsBool() const { return _kind == VariantKind::Bool && _bool; }
    // The int, a float truncated toward zero, else 0.
    std::int32_t AsInt() const;
    // The float or the int, else 0.
    float AsFloat() const;
    // The string, else empty.
    const std::string& AsString() const;
    // The referenced object while it is alive, else null.
    Object* AsObject() const { return _kind == VariantKind::Object ? _object.Get() : nullptr; }
    template <class T>
    T* AsObject() const {
        return dynamic_cast<T*>(AsObject());
    }

    friend bool operator==(const Variant& a, const Variant& b);

private:
    VariantKind _kind = VariantKind::None;
    bool _bool = false;
    std::int32_t _int = 0;
    float _float = 0.0f;
    std::string _string;
    Handle<Object> _object;
};

} // namespace Engine
