/*
 * Keeps one process-wide list of registered types and answers name lookups by scanning it. The
 * list holds pointers only, so a registered TypeInfo must outlive later lookups.
 */
#include "engine/core/TypeInfo.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<const TypeInfo*>& Types() {
    static std::vector<const TypeInfo*> types;
    return types;
}
} // namespace

void TypeRegistry::Register(const TypeInfo& type) {
    auto& types = Types();
    // Compares addresses, so registering the same type twice leaves one entry.
    if (std::find(types.begin(), types.end(), &type) == types.end()) {
        types.push_back(&type);
    }
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) {
    for (const TypeInfo* type : Types()) {
        if (type->FullName == fullName) {
            return type;
        }
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) {
    // A full-name match wins before short names are compared, so it cannot be ambiguous.
    if (const TypeInfo* type = FindByFullName(name)) {
        return type;
    }
    const TypeInfo* found = nullptr;
    for (const TypeInfo* type : Types()) {
        if (type->ShortName == name) {
            if (found != nullptr) {
                return nullptr; // ambiguous
            }
            found = type;
        }
    }
    return found;
}

const std::vector<const TypeInfo*>& TypeRegistry::All() {
    return Types();
}

} // namespace Engine
