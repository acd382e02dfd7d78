#pragma once
// Run-time type facts of engine object types: a short name ("MapSos") and a full name
// ("Game.MapSos") registered once per type, the base type for is-a tests, and factories for the
// component and asset types that content files may name. Types register with ENGINE_OBJECT_TYPE in
// their class body; a layer lists its content-creatable types in one registration function called at
// boot.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Asset;
class Component;
class Object;

struct TypeInfo {
    std::string ShortName;
    std::string FullName;
    const TypeInfo* Base = nullptr;
    // Null for abstract types and types content cannot create.
    std::function<std::unique_ptr<Component>()> Create;
    // For concrete asset types (derived from Asset, default-constructible): the loader's factory.
    std::function<std::unique_ptr<Object>()> CreateObject;

    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* type = this; type != nullptr; type = type->Base) {
            if (type == &other) {
                return true;
            }
        }
        return false;
    }

    template <class T, class Base>
    static TypeInfo Make(std::string_view shortName, std::string_view fullName) {
        TypeInfo info;
        info.ShortName = shortName;
        info.FullName = fullName;
        if constexpr (!std::is_same_v<Base, void>) {
            info.Base = &Base::StaticType();
        }
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                      std::is_default_constructible_v<T>) {
            info.Create = [] { return std::unique_ptr<Component>(new T()); };
        }
        if constexpr (std::is_base_of_v<Asset, T> && !std::is_abstract_v<T> &&
                      std::is_default_constructible_v<T>) {
            info.CreateObject = [] { return std::unique_ptr<Object>(new T()); };
        }
        return info;
    }
};

// Lookup of registered types by name, for content files and type-name texts.
class TypeRegistry {
public:
    static void Register(const TypeInfo& type);
    static const TypeInfo* FindByFullName(std::string_view fullName);
    // Content files may name a type by its short name when it is unambiguous.
    static const TypeInfo* FindByName(std::string_view name);
    static const std::vector<const TypeInfo*>& All();
};

} // namespace Engine

// Declares the type's run-time facts. Full name is "Namespace.Name"; Base is the nearest engine
// object base (void for the root).
#define ENGINE_OBJECT_TYPE(Type, FullName, BaseType)                                                         \
public:                                                                                                      \
    static const ::Engine::TypeInfo& StaticType() {                                                          \
        static const ::Engine::TypeInfo s_type = ::Engine::TypeInfo::Make<Type, BaseType>(#Type, FullName);  \
        return s_type;                                                                                       \
    }                                                                                                        \
    const ::Engine::TypeInfo& GetType() const override {                                                     \
        return StaticType();                                                                                 \
    }                                                                                                        \
                                                                                                             \
private:
