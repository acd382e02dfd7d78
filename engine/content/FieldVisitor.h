#pragma once
// One visitor over a component's designer-set fields serves loading from content files, copying
// from templates and inspection; component types list their fields once, in VisitFields, with
// VisitField(visitor, "_name", _field). Loading keeps a field's current value when the source lacks
// it; a value of the wrong kind is a content error (logged with the file and the field path).
// The JSON visitors (JsonFieldReader, JsonFieldWriter) implement it; content/README.md has the format.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/content/Variant.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/log/Log.h"

namespace Engine {

// Access to one reference field (a handle) without knowing its target type.
class ReferenceSlot {
public:
    virtual ~ReferenceSlot() = default;
    // The referenced object, or null.
    virtual Object* Get() const = 0;
    // False when the object is not of the field's type (the field is left unchanged).
    virtual bool Set(Object* object) = 0;
    // The field's target type, for content messages.
    virtual std::string TargetTypeName() const { return "the field's type"; }
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    // True when the visitor writes into the fields (loading, copying), false when it reads them.
    virtual bool IsLoading() const = 0;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, std::int32_t& value) = 0;
    virtual void Field(std::string_view name, std::int64_t& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, double& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, glm::vec2& value) = 0;
    virtual void Field(std::string_view name, glm::vec3& value) = 0;
    virtual void Field(std::string_view name, glm::vec4& value) = 0;
    virtual void Field(std::string_view name, glm::quat& value) = 0;
    virtual void Field(std::string_view name, glm::ivec2& value) = 0;
    virtual void Field(std::string_view name, glm::ivec3& value) = 0;
    // An enumeration, stored by member name (numbers accepted).
    virtual void EnumField(std::string_view name, std::int64_t& value, const EnumInfo& info) = 0;
    // A reference to an object or component, inside the same file or hierarchy, or to an asset.
    virtual void Reference(std::string_view name, ReferenceSlot& slot) = 0;
    // A designer constant whose kind the content chooses (none, bool, int, float, string, reference).
    // Visitors without a use for them (inspection fakes) may leave the default, which skips it.
    virtual void Field(std::string_view name, Variant& value) {
        (void)name;
        (void)value;
    }
    // A content error found by a type's own checks on the field name of the current record: loading
    // visitors report it with the file and the field path; the others ignore it.
    virtual void ReportError(std::string_view name, std::string_view message) {
        (void)name;
        (void)message;
    }

    // A nested record. Returns false when loading and the source has none (keep the defaults); when
    // true, visit its fields and call EndObject.
    virtual bool BeginObject(std::string_view name) = 0;
    virtual void EndObject() = 0;
    // A sequence. Loading sets count to the source's length; elements are visited with empty names.
    virtual bool BeginArray(std::string_view name, std::size_t& count) = 0;
    virtual void EndArray() = 0;
};

template <class T, class = void>
struct FieldTraits;

template <class T>
void VisitField(FieldVisitor& visitor, std::string_view name, T& value) {
    FieldTraits<T>::Visit(visitor, name, value);
}

template <class T>
struct FieldTraits<
    T, std::enable_if_t<
           std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
           std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
           std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> ||
           std::is_same_v<T, glm::quat> || std::is_same_v<T, glm::ivec2> || std::is_same_v<T, glm::ivec3> ||
           std::is_same_v<T, Variant>>> {
    static void Visit(FieldVisitor& visitor, std::string_view name, T& value) { visitor.Field(name, value); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Visit(FieldVisitor& visitor, std::string_view name, E& value) {
        std::int64_t raw = static_cast<std::int64_t>(value);
        visitor.EnumField(name, raw, EnumInfoOf<E>());
        value = static_cast<E>(raw);
    }
};

// Records with a VisitFields(FieldVisitor&) member (not components: those are referenced).
template <class T>
struct FieldTraits<
    T, std::enable_if_t<
           !std::is_base_of_v<Object, T> &&
           std::is_same_v<decltype(std::declval<T&>().VisitFields(std::declval<FieldVisitor&>())), void>>> {
    static void Visit(FieldVisitor& visitor, std::string_view name, T& value) {
        if (visitor.BeginObject(name)) {
            value.VisitFields(visitor);
            visitor.EndObject();
        }
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Visit(FieldVisitor& visitor, std::string_view name, std::vector<T>& values) {
        std::size_t count = values.size();
        if (!visitor.BeginArray(name, count)) {
            return;
        }
        if (visitor.IsLoading()) {
            values.resize(count);
        }
        for (T& element : values) {
            FieldTraits<T>::Visit(visitor, "", element);
        }
        visitor.EndArray();
    }
};

template <class T>
class HandleSlot final : public ReferenceSlot {
public:
    explicit HandleSlot(Handle<T>& handle) : _handle(handle) {}
    Object* Get() const override {
        T* target = _handle.Get();
        if constexpr (std::is_base_of_v<Object, T>) {
            return target;
        } else {
            return dynamic_cast<Object*>(target);
        }
    }
    bool Set(Object* object) override {
        if (object == nullptr) {
            _handle = nullptr;
            return true;
        }
        T* typed = dynamic_cast<T*>(object);
        if (typed == nullptr) {
            return false;
        }
        _handle = Handle<T>(typed);
        return true;
    }
    std::string TargetTypeName() const override {
        if constexpr (requires { T::StaticType(); }) {
            return T::StaticType().FullName;
        } else {
            return DemangledTypeName(typeid(T));
        }
    }

private:
    Handle<T>& _handle;
};

template <class T>
struct FieldTraits<Handle<T>> {
    static void Visit(FieldVisitor& visitor, std::string_view name, Handle<T>& handle) {
        HandleSlot<T> slot(handle);
        visitor.Reference(name, slot);
    }
};

} // namespace Engine
