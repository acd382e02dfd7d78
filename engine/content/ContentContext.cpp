/*
 * Turns the type names and reference values found in content into pointers, and reports what
 * cannot be resolved. The lookups hand their reason back in an error string instead of reporting
 * it, so that the caller can add the field path before passing it to Error. ResolveReference picks
 * the local id table, the asset loader or the live object registry by the single key of the value.
 * An id has to be added before a reference to it is resolved, because a failed lookup is not
 * retried. AssignReference then fits a resolved object to a field that may want a related object
 * instead.
 */
#include "engine/content/ContentContext.h"

#include <nlohmann/json.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

std::string Compose(const std::string& file, std::string_view path, std::string_view message) {
    std::string text = file;
    text += ": ";
    if (!path.empty()) {
        text += path;
        text += ": ";
    }
    text += message;
    return text;
}

} // namespace

ContentContext::ContentContext(std::string file) : _file(std::move(file)) {}

void ContentContext::Error(std::string_view path, std::string_view message) {
    // Counted before the quiet test, so a caller that compares ErrorCount before and after a read
    // notices a failure in a quiet context too.
    ++_errorCount;
    if (!_quiet) {
        Log::Error(Compose(_file, path, message));
    }
}

void ContentContext::Warning(std::string_view path, std::string_view message) {
    if (!_quiet) {
        Log::Warning(Compose(_file, path, message));
    }
}

bool ContentContext::AddLocalId(std::int64_t id, Object& object) {
    return _localIds.emplace(id, &object).second;
}

Object* ContentContext::FindLocalId(std::int64_t id) const {
    auto found = _localIds.find(id);
    return found != _localIds.end() ? found->second : nullptr;
}

void ContentContext::AddKnownType(const TypeInfo& type) {
    for (const TypeInfo* known : _knownTypes) {
        if (known == &type) {
            return;
        }
    }
    _knownTypes.push_back(&type);
}

const TypeInfo* ContentContext::FindType(std::string_view name, std::string& error) const {
    // Known types are tried before the registry, and the first match by either name wins. The
    // ambiguity check below covers registry short names only.
    for (const TypeInfo* known : _knownTypes) {
        if (known->FullName == name || known->ShortName == name) {
            return known;
        }
    }
    if (const TypeInfo* type = TypeRegistry::FindByFullName(name)) {
        return type;
    }
    const TypeInfo* found = nullptr;
    // The scan goes on after a hit, because only a second hit shows that the name is ambiguous.
    // With A.Door and B.Door registered, "Door" fails and the error lists both, while "A.Door" has
    // already been returned above.
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (type->ShortName == name) {
            if (found != nullptr) {
                error = "the type name '" + std::string(name) + "' is ambiguous (" + found->FullName + ", " +
                        type->FullName + "); use the full name";
                return nullptr;
            }
            found = type;
        }
    }
    if (found == nullptr) {
        error = "unknown type '" + std::string(name) + "'";
    }
    return found;
}

bool ContentContext::ResolveReference(const nlohmann::json& value, Object*& target, std::string& error) {
    target = nullptr;
    if (value.is_null()) {
        return true;
    }
    // The size test sends a value with two keys, such as {"ref": 1, "asset": "x"}, to the closing
    // error instead of favouring one of them.
    if (value.is_object() && value.size() == 1) {
        if (auto ref = value.find("ref"); ref != value.end()) {
            if (!ref->is_number_integer()) {
                error = "a \"ref\" must be an integer id";
                return false;
            }
            if (!_localIdsAllowed) {
                error = "only assets can be referenced here ({\"asset\": \"path\"})";
                return false;
            }
            target = FindLocalId(ref->get<std::int64_t>());
            if (target == nullptr) {
                error = "no object or component has the id " + std::to_string(ref->get<std::int64_t>());
                return false;
            }
            return true;
        }
        if (auto asset = value.find("asset"); asset != value.end()) {
            if (!asset->is_string()) {
                error = "an \"asset\" must be a path";
                return false;
            }
            target = Resources::Load(asset->get<std::string>());
            if (target == nullptr) {
                error = "no asset at '" + asset->get<std::string>() + "'";
                return false;
            }
            return true;
        }
        // Without the permission this key counts as unknown and ends in the closing error, which
        // does not offer the form.
        if (auto object = value.find("object"); object != value.end() && _liveObjectsAllowed) {
            // Stricter than the "ref" test, which accepts negative ids: a number that the JSON
            // value stores as signed is refused here.
            if (!object->is_number_unsigned()) {
                error = "an \"object\" must be an engine object id";
                return false;
            }
            target = ObjectRegistry::Find(object->get<ObjectId>());
            return true;
        }
    }
    error = "expected {\"ref\": id}, {\"asset\": \"path\"} or null";
    return false;
}

bool AssignReference(ReferenceSlot& slot, Object* object) {
    // The direct match goes first, so a field that takes a scene object is not given one of its
    // components. A null object also ends here with HandleSlot, which clears the field and returns
    // true.
    if (slot.Set(object)) {
        return true;
    }
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) {
        // Set doubles as the type test, so a field of a base type receives the first live
        // component derived from it, in list order.
        for (const auto& component : sceneObject->GetAllComponents()) {
            if (component->IsAlive() && slot.Set(component.get())) {
                return true;
            }
        }
        return false;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        // Sibling components are not searched: a Camera field given a Transform stays unchanged
        // even if the same scene object has a Camera.
        return slot.Set(&component->GetSceneObject());
    }
    return false;
}

std::string DescribeObject(const Object& object) {
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        return component->GetType().FullName + " on '" + component->GetSceneObject().GetName() + "'";
    }
    return object.GetType().FullName + " '" + object.GetName() + "'";
}

} // namespace Engine
