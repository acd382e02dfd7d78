/*
 * Keeps the single root node of a template file as shared, immutable JSON and builds scene objects
 * from it on demand. Reading validates and stores the node; each build then walks it again to make
 * a separate hierarchy.
 */
#include "engine/content/TemplateAsset.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentContext.h"
#include "engine/content/HierarchyReader.h"
#include "engine/content/Resources.h"

namespace Engine {

const nlohmann::json& TemplateAsset::GetRoot() const {
    static const nlohmann::json s_empty = nlohmann::json::object();
    return _root ? *_root : s_empty;
}

bool TemplateAsset::Read(const nlohmann::json& document, ContentContext& context) {
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array() || objects->size() != 1 ||
        !(*objects)[0].is_object()) {
        context.Error("objects", "a template needs exactly one root object");
        return false;
    }
    // The node is copied because the document belongs to the caller and need not outlive this
    // call.
    _root = std::make_shared<const nlohmann::json>((*objects)[0]);
    return true;
}

SceneObject& TemplateAsset::Build(World& world, Transform* parent) const {
    ContentContext context(Resources::FilePath(GetPath()));
    // The flag is passed on before it is set, so the first build reports errors and later ones are
    // quiet.
    context.SetQuiet(_reported);
    _reported = true;
    SceneObject* root = HierarchyReader::BuildObject(world, GetRoot(), "objects[0]", context, parent);
    // The root node is an object (checked when read), so the builder always makes it.
    return *root;
}

} // namespace Engine
