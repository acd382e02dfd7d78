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

class TemplateSpawner final : public Component {
    ENGINE_OBJECT_TYPE(TemplateSpawner, "Engine.TemplateSpawner", Component)
public:
    // The copy made at creation; null before, without a template, or once it is destroyed.
    SceneObject* Instance() const { return _instance.Get(); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnCreated() override;

private:
    Handle<TemplateAsset> _template;
    Handle<SceneObject> _instance;
};

} // namespace Engine
