#pragma once
// Builds a hierarchy written as scene JSON under a new root object "Scene", in one creation batch so
// the creation callbacks reach every object of the text, as a scene load would.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentContext.h"
#include "engine/content/HierarchyReader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

// The root; the context counts the content errors met.
inline Engine::SceneObject& BuildHierarchy(Engine::World& world, const std::string& json,
                                           Engine::ContentContext& context) {
    const nlohmann::json document = nlohmann::json::parse(json);
    return world.CreateBatch([&](Engine::World& batch) -> Engine::SceneObject& {
        Engine::SceneObject& root = batch.CreateObject("Scene");
        Engine::HierarchyReader::Build(batch, document, context, &root.GetTransform());
        return root;
    });
}
