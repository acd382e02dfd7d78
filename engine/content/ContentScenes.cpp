/*
 * Supplies the world with scenes from JSON, reading the list of names at install time and a
 * scene's own file each time that scene is built. Install wraps each name in a callback for the
 * world, and the callback leads through Build to the hierarchy reader. Each read gets its own
 * context, so messages carry the right file name and ids from one scene do not clash with those of
 * another.
 */
#include "engine/content/ContentScenes.h"

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/content/ContentContext.h"
#include "engine/content/HierarchyReader.h"
#include "engine/content/JsonFile.h"
#include "engine/core/World.h"

namespace Engine {

std::string ContentScenes::ScenePath(std::string_view sceneName) {
    return Application::DataPath() + "/scenes/" + std::string(sceneName) + ".json";
}

bool ContentScenes::Install(World& world) {
    ContentContext context(Application::DataPath() + "/scenes/build.json");
    std::optional<nlohmann::json> document = JsonFile::Read(context.GetFile(), context);
    if (!document) {
        return false;
    }
    auto scenes = document->is_object() ? document->find("scenes") : document->end();
    if (!document->is_object() || scenes == document->end() || !scenes->is_array()) {
        context.Error("", "expected {\"scenes\": [\"Name\", ...]}");
        return false;
    }
    std::vector<World::BuildEntry> entries;
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const nlohmann::json& name = (*scenes)[i];
        if (!name.is_string() || name.get<std::string>().empty()) {
            context.Error("scenes[" + std::to_string(i) + "]", "expected a scene name");
            // A bad entry is left out and the rest move up: ["A", 5, "B"] puts B at index 1.
            continue;
        }
        std::string sceneName = name.get<std::string>();
        // The callback keeps its own copy of the name, because it can run after the document is
        // gone.
        entries.push_back(
            World::BuildEntry{sceneName, [sceneName](World& target) { Build(target, sceneName); }});
    }
    world.SetBuildList(std::move(entries));
    return true;
}

void ContentScenes::Build(World& world, std::string_view sceneName) {
    ContentContext context(ScenePath(sceneName));
    std::optional<nlohmann::json> document = JsonFile::Read(context.GetFile(), context);
    if (!document) {
        return;
    }
    // A document that is not an object is left for the reader to report.
    if (document->is_object()) {
        for (const auto& item : document->items()) {
            if (item.key() != "objects") {
                context.Warning(item.key(), "unknown key (not read)");
            }
        }
    }
    HierarchyReader::Build(world, *document, context);
}

} // namespace Engine
