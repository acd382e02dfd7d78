/*
 * Copies the template chosen in content under the component's own transform at creation and keeps
 * a handle to the copy.
 */
#include "engine/content/TemplateSpawner.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/TemplateAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Engine {

void TemplateSpawner::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    VisitField(visitor, "_template", _template);
}

// Fields are set before creation callbacks run, so the template is already resolved here; without
// one, the instance handle stays empty.
void TemplateSpawner::OnCreated() {
    const TemplateAsset* asset = _template.Get();
    if (asset == nullptr) {
        Log::Error("TemplateSpawner on '" + GetSceneObject().GetName() + "' has no template");
        return;
    }
    _instance = &Instantiate(*asset, &GetTransform());
}

} // namespace Engine
