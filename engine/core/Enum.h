#pragma once
// Member tables of enumerations, registered once per type: print a value (an undeclared value prints
// as its digits) and parse by exact member name or by number. Values need not be contiguous.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

struct EnumMember {
    std::string_view Name;
    std::int64_t Value;
};

class EnumInfo {
public:
    EnumInfo(std::string_view shortName, std::string_view fullName, std::vector<EnumMember> members)
        : _shortName(shortName), _fullName(fullName), _members(std::move(members)) {}

    const std::string& GetShortName() const { return _shortName; }
    const std::string& GetFullName() const { return _fullName; }
    const std::vector<EnumMember>& GetMembers() const { return _members; }

    std::string ToString(std::int64_t value) const;
    std::optional<std::int64_t> Parse(std::string_view text) const;
    bool IsDefined(std::int64_t value) const;

private:
    std::string _shortName;
    std::string _fullName;
    std::vector<EnumMember> _members;
};

// Specialised for each registered enumeration by ENGINE_ENUM.
template <class E>
const EnumInfo& EnumInfoOf();

template <class E>
std::string EnumToString(E value) {
    return EnumInfoOf<E>().ToString(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> EnumParse(std::string_view text) {
    if (auto value = EnumInfoOf<E>().Parse(text)) {
        return static_cast<E>(*value);
    }
    return std::nullopt;
}

template <class E>
struct IsRegisteredEnum : std::false_type {};

} // namespace Engine

// At global scope: ENGINE_ENUM(Game::ItemType, "ItemType", "Game.ItemType", {{"Book", 0}, ...})
#define ENGINE_ENUM(Type, ShortName, FullName, ...)                                                          \
    template <>                                                                                              \
    struct Engine::IsRegisteredEnum<Type> : std::true_type {};                                               \
    template <>                                                                                              \
    inline const ::Engine::EnumInfo& Engine::EnumInfoOf<Type>() {                                            \
        static const ::Engine::EnumInfo s_info(ShortName, FullName,                                          \
                                               std::vector<::Engine::EnumMember> __VA_ARGS__);               \
        return s_info;                                                                                       \
    }
