/*
 * Builds scene objects from JSON in two passes. The first walks the nodes depth first, creates
 * objects and components, applies names, tags, layers and transforms at once, and enters ids in
 * the context, while component fields are only queued. The second reads the queue, when the ids of
 * the whole document are known. The queue points into the JSON, so the document must outlive both
 * passes. Problems go to the context with a path that grows as the walk descends.
 */
#include "engine/content/HierarchyReader.h"

#include <algorithm>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ContentContext.h"
#include "engine/content/JsonFieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

using Keys = std::span<const std::string_view>;
// These lists only drive the warning about unknown keys. A key that the builder reads but that is
// not listed would still work, yet be reported as not read.
constexpr std::string_view s_objectKeys[] = {"id",     "name",      "tag",        "layer",
                                             "active", "transform", "components", "children"};
constexpr std::string_view s_transformKeys[] = {"id", "position", "rotation", "scale"};
constexpr std::string_view s_componentKeys[] = {"type", "id", "fields"};

// Join("objects[2]", "name") gives "objects[2].name"; an empty path stands for the document root
// and adds no dot.
std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Keys of the format itself are few and fixed; a misspelt one would silently lose content.
void WarnUnknownKeys(const nlohmann::json& node, Keys known, const std::string& path,
                     ContentContext& context) {
    for (const auto& item : node.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            context.Warning(Join(path, item.key()), "unknown key (not read)");
        }
    }
}

// BuildObject fills the queue and ReadFields empties it, so ReadFields has to follow the last
// root. Roots that share a builder can refer to one another in either direction.
class Builder {
public:
    Builder(World& world, ContentContext& context) : _world(world), _context(context) {
        // Without this, ResolveReference refuses each {"ref": id}. The permission stays on in the
        // context after the builder is gone.
        _context.SetLocalIdsAllowed(true);
    }

    SceneObject* BuildObject(const nlohmann::json& node, const std::string& path, Transform* parent) {
        if (!node.is_object()) {
            _context.Error(path, "expected an object");
            return nullptr;
        }
        WarnUnknownKeys(node, s_objectKeys, path, _context);
        JsonFieldReader reader(node, path, _context);
        std::string name = "SceneObject";
        // A missing key leaves the variable as it was, so the default name survives. Tag and layer
        // below start from the new object's own values for the same reason.
        VisitField(reader, "name", name);
        SceneObject& object = _world.CreateObject(name, parent);
        RegisterId(reader, object);
        std::string tag = object.GetTag();
        VisitField(reader, "tag", tag);
        object.SetTag(tag);
        std::int32_t layer = object.GetLayer();
        VisitField(reader, "layer", layer);
        object.SetLayer(layer);
        bool active = true;
        VisitField(reader, "active", active);
        if (!active) {
            object.SetActive(false);
        }
        if (reader.BeginObject("transform")) {
            WarnUnknownKeys(reader.CurrentNode(), s_transformKeys, reader.CurrentPath(), _context);
            // RegisterId looks at the reader's current node, so between BeginObject and EndObject
            // it takes the transform's id and not the object's.
            RegisterId(reader, object.GetTransform());
            // Applied at once and not queued, so the placement is set before children are created
            // under it.
            object.GetTransform().VisitFields(reader);
            reader.EndObject();
        }
        // Components are queued before the walk enters the children, so an object's component
        // fields are read before those of its descendants.
        ForEachElement(node, path, "components",
                       [&](const nlohmann::json& entry, const std::string& entryPath) {
                           AddComponent(object, entry, entryPath);
                       });
        ForEachElement(node, path, "children",
                       [&](const nlohmann::json& child, const std::string& childPath) {
                           BuildObject(child, childPath, &object.GetTransform());
                       });
        return &object;
    }

    // Second pass: every object of the document exists, so references resolve.
    void ReadFields() {
        for (const Pending& pending : _pending) {
            // Only an absent "fields" key is accepted silently; "fields": null was queued and is
            // reported here.
            if (!pending.Fields->is_object()) {
                _context.Error(pending.Path, "expected an object");
                continue;
            }
            JsonFieldReader reader(*pending.Fields, pending.Path, _context, true);
            pending.Target->VisitFields(reader);
            reader.Finish();
        }
        _pending.clear();
    }

private:
    // Target and Fields are borrowed pointers. Path is a copy, because the strings built during
    // the walk are gone when the second pass runs.
    struct Pending {
        Component* Target;
        const nlohmann::json* Fields;
        std::string Path;
    };

    // A missing key counts as an empty list, while a present value of another kind, null included,
    // is an error.
    template <class F>
    void ForEachElement(const nlohmann::json& node, const std::string& path, std::string_view key,
                        F&& visit) {
        auto found = node.find(std::string(key));
        if (found == node.end()) {
            return;
        }
        const std::string arrayPath = Join(path, key);
        if (!found->is_array()) {
            _context.Error(arrayPath, "expected an array");
            return;
        }
        for (std::size_t i = 0; i < found->size(); ++i) {
            visit((*found)[i], Element(arrayPath, i));
        }
    }

    void RegisterId(JsonFieldReader& reader, Object& object) {
        // Without this return, an object that has no id would claim id 0.
        if (!reader.CurrentNode().contains("id")) {
            return;
        }
        // Field returns nothing, so a changed error count is the sign that it rejected the value.
        // Otherwise an id such as "x" would register the object under the initial 0.
        const int errors = _context.ErrorCount();
        std::int64_t id = 0;
        reader.Field("id", id);
        if (_context.ErrorCount() == errors && !_context.AddLocalId(id, object)) {
            _context.Error(Join(reader.CurrentPath(), "id"),
                           "the id " + std::to_string(id) + " is already used");
        }
    }

    void AddComponent(SceneObject& object, const nlohmann::json& entry, const std::string& path) {
        if (!entry.is_object()) {
            _context.Error(path, "expected an object");
            return;
        }
        WarnUnknownKeys(entry, s_componentKeys, path, _context);
        auto typeName = entry.find("type");
        if (typeName == entry.end() || !typeName->is_string()) {
            _context.Error(Join(path, "type"), "expected a component type name");
            return;
        }
        std::string error;
        const TypeInfo* type = _context.FindType(typeName->get<std::string>(), error);
        if (type == nullptr) {
            _context.Error(Join(path, "type"), error);
            return;
        }
        Component* component = nullptr;
        // IsA sends types derived from Transform here too. Fields of such an entry are read in the
        // second pass and so replace the same fields set by the "transform" node.
        if (type->IsA(Transform::StaticType())) {
            // Every object has its transform already; an entry for it adds an id or fields.
            component = &object.GetTransform();
        } else if (!type->IsA(Component::StaticType()) || !type->Create) {
            _context.Error(Join(path, "type"),
                           type->FullName + " is not a component type that content can create");
            return;
        } else {
            component = object.AddComponent(*type);
        }
        JsonFieldReader reader(entry, path, _context);
        RegisterId(reader, *component);
        if (auto fields = entry.find("fields"); fields != entry.end()) {
            _pending.push_back(Pending{component, &*fields, Join(path, "fields")});
        }
    }

    World& _world;
    ContentContext& _context;
    std::vector<Pending> _pending;
};

} // namespace

std::vector<SceneObject*> HierarchyReader::Build(World& world, const nlohmann::json& document,
                                                 ContentContext& context, Transform* parent) {
    std::vector<SceneObject*> roots;
    auto objects = document.is_object() ? document.find("objects") : document.end();
    if (!document.is_object() || objects == document.end() || !objects->is_array()) {
        context.Error("", "expected {\"objects\": [...]}");
        return roots;
    }
    Builder builder(world, context);
    for (std::size_t i = 0; i < objects->size(); ++i) {
        // A root that is not an object is skipped, so the result can be shorter than the array and
        // its indices need not match.
        if (SceneObject* root = builder.BuildObject((*objects)[i], Element("objects", i), parent)) {
            roots.push_back(root);
        }
    }
    // Inside the loop above, this call would make references to later roots fail.
    builder.ReadFields();
    return roots;
}

SceneObject* HierarchyReader::BuildObject(World& world, const nlohmann::json& node, const std::string& path,
                                          ContentContext& context, Transform* parent) {
    Builder builder(world, context);
    SceneObject* root = builder.BuildObject(node, path, parent);
    // References reach only the ids in this node and those already in the context. If the root is
    // null, the queue is empty and nothing happens.
    builder.ReadFields();
    return root;
}

} // namespace Engine
