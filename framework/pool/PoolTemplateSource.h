#pragma once
// What a template pool copies: a live scene object (a template kept in a scene) or a template asset
// (content, Engine::TemplateAsset). Made implicitly from a pointer, a reference or a handle of
// either, so callers pass what they hold; none, or a destroyed scene object, reads as null.
#include "engine/content/TemplateAsset.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace VxFramework {

class PoolTemplateSource {
public:
    // None.
    PoolTemplateSource(std::nullptr_t = nullptr) {}
    PoolTemplateSource(Engine::SceneObject* object) : _object(object) {}
    PoolTemplateSource(Engine::SceneObject& object) : _object(&object) {}
    PoolTemplateSource(const Engine::Handle<Engine::SceneObject>& object) : _object(object) {}
    PoolTemplateSource(Engine::TemplateAsset* asset) : _asset(asset) {}
    PoolTemplateSource(Engine::TemplateAsset& asset) : _asset(&asset) {}
    PoolTemplateSource(const Engine::Handle<Engine::TemplateAsset>& asset) : _asset(asset) {}

    // True for none and for a destroyed template.
    bool IsNull() const { return !_object.IsAlive() && !_asset.IsAlive(); }
    // The template's object id (never reused); 0 for none.
    Engine::ObjectId GetId() const { return _asset.GetId() != 0 ? _asset.GetId() : _object.GetId(); }
    // A new root of the active scene at the template's stored (world) placement; throws
    // Engine::DeadHandleError when the template is gone.
    Engine::SceneObject& Instantiate() const;

private:
    Engine::Handle<Engine::SceneObject> _object;
    Engine::Handle<Engine::TemplateAsset> _asset;
};

} // namespace VxFramework
