#pragma once
// Where loaded content comes from and what its references may name: the file shown in content
// errors ("content/scenes/Home.json: objects[2].name: expected a string"), the local ids of the
// hierarchy being built, live objects (copies of live objects only) and the types a copy may name
// beyond the type registry. Content errors are logged, counted and never thrown.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Object;
class ReferenceSlot;
struct TypeInfo;

class ContentContext {
public:
    // file: the name shown in messages (a path as opened, or "copy of 'Door'").
    explicit ContentContext(std::string file);

    const std::string& GetFile() const { return _file; }
    // Logs "<file>: <path>: <message>" as an error (without the path part when it is empty).
    void Error(std::string_view path, std::string_view message);
    // As Error, at the warning level (content that loads but is probably a mistake).
    void Warning(std::string_view path, std::string_view message);
    // Errors reported so far, logged or not.
    int ErrorCount() const { return _errorCount; }
    // Quiet contexts count errors without logging them (content already reported once).
    void SetQuiet(bool quiet) { _quiet = quiet; }

    // {"ref": id} may name objects registered here; without it references name assets only.
    void SetLocalIdsAllowed(bool allowed) { _localIdsAllowed = allowed; }
    // False when the id is taken (the first holder keeps it).
    bool AddLocalId(std::int64_t id, Object& object);
    // Null when no object holds the id.
    Object* FindLocalId(std::int64_t id) const;
    // {"object": <engine id>} may name live objects (a copy's references outside the copy).
    void SetLiveObjectsAllowed(bool allowed) { _liveObjectsAllowed = allowed; }

    // A type content may name although the registry does not list it (a copy's component types).
    void AddKnownType(const TypeInfo& type);
    // The type named by its full name, or by a short name that is unambiguous; null with the reason
    // in error otherwise.
    const TypeInfo* FindType(std::string_view name, std::string& error) const;

    // Resolves a reference value: null, {"ref": id}, {"asset": "path"} or, when allowed,
    // {"object": id}. False with the reason in error; target is null for none (or a destroyed live
    // object, which reads as none).
    bool ResolveReference(const nlohmann::json& value, Object*& target, std::string& error);

private:
    std::string _file;
    int _errorCount = 0;
    bool _quiet = false;
    bool _localIdsAllowed = false;
    bool _liveObjectsAllowed = false;
    std::unordered_map<std::int64_t, Object*> _localIds;
    std::vector<const TypeInfo*> _knownTypes;
};

// Sets a reference field to object as a content editor would: the object itself when the field
// takes it, else the first matching component of a scene object, else a component's scene object.
// False when nothing fits (the field is unchanged).
bool AssignReference(ReferenceSlot& slot, Object* object);

// "Engine.SceneObject 'Door'", for content messages.
std::string DescribeObject(const Object& object);

} // namespace Engine
