#pragma once
// Writes a live object and its descendants in the hierarchy format (see HierarchyReader), for dumps
// and for copying. Every object and component gets a local id; a reference inside the subtree is
// written {"ref": id}, one to a loaded asset {"asset": "path"}, any other {"object": <engine id>}
// (which only a copy's reader accepts). Components and objects destroyed this frame are left out.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ObjectRegistry.h"

namespace Engine {

class SceneObject;
struct TypeInfo;

class HierarchyWriter {
public:
    struct Output {
        // {"objects": [root]}.
        nlohmann::json Document;
        // Local id of every written object and component, by engine id.
        std::unordered_map<ObjectId, std::int64_t> Ids;
        // The component types written, for a reader that does not find them in the registry.
        std::vector<const TypeInfo*> Types;
    };

    static Output Write(SceneObject& root);
};

} // namespace Engine
