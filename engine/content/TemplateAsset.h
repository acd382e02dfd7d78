#pragma once
// A template: an asset holding one object hierarchy (a file {"objects": [root]} with exactly one
// root, in the hierarchy format), copied into the scene by Instantiate. Content errors of the
// hierarchy are logged at its first copy only, so a pool making many copies reports them once.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/Asset.h"

namespace Engine {

class SceneObject;
class Transform;
class World;

class TemplateAsset final : public Asset {
    ENGINE_OBJECT_TYPE(TemplateAsset, "Engine.TemplateAsset", Asset)
public:
    TemplateAsset() = default;

    // The root object's node; an empty object before the asset is read.
    const nlohmann::json& GetRoot() const;
    // Builds a copy under parent (null: the root of the active scene) with the stored placement
    // relative to it. Call inside a creation batch (Instantiate does).
    SceneObject& Build(World& world, Transform* parent) const;

protected:
    bool Read(const nlohmann::json& document, ContentContext& context) override;

private:
    std::shared_ptr<const nlohmann::json> _root;
    mutable bool _reported = false;
};

} // namespace Engine
