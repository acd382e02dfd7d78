#pragma once
// Places a copy of a template under its own object when it is created, so a scene can hold
// instances of shared templates (characters, props) at authored spots. The copy keeps the template
// root's local placement relative to this object; this object's transform is the spawn point.
// Content fields: "_template" (template asset).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class SceneObject;
class TemplateAsset;
} // namespace Engine

namespace Game {

class TemplateSpawner final : public Engine::Component {
    ENGINE_OBJECT_TYPE(TemplateSpawner, "Game.TemplateSpawner", Engine::Component)
public:
    // The copy made at creation; null before, without a template, or once it is destroyed.
    Engine::SceneObject* Instance() const { return _instance.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    Engine::Handle<Engine::TemplateAsset> _template;
    Engine::Handle<Engine::SceneObject> _instance;
};

} // namespace Game
