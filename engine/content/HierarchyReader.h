#pragma once
// Builds scene objects from the hierarchy format shared by scenes and templates:
// {"objects": [object...]}, object = {"id", "name", "tag", "layer", "active",
// "transform": {"id", "position", "rotation", "scale"}, "components": [{"type", "id", "fields"}],
// "children": [object...]}. Every object and component is made first and its id registered in the
// context, then the fields are read, so a reference may name any object of the document. Content
// errors are reported through the context and the objects are built as far as the content allows
// (an unknown component type leaves the object without that component).
//
// Call inside a creation batch (World::CreateBatch, or a scene builder run by a scene switch): the
// creation callbacks then run after every field of the document is set.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class ContentContext;
class SceneObject;
class Transform;
class World;

class HierarchyReader {
public:
    // Builds the document's root objects under parent (null: the root of the active scene), in order.
    static std::vector<SceneObject*> Build(World& world, const nlohmann::json& document,
                                           ContentContext& context, Transform* parent = nullptr);
    // Builds one object node and its children; path is the node's place in the file ("objects[0]").
    // Null when the node is not an object (reported).
    static SceneObject* BuildObject(World& world, const nlohmann::json& node, const std::string& path,
                                    ContentContext& context, Transform* parent = nullptr);
};

} // namespace Engine
