/*
 * Reaches the transform and world through the owning object, and passes changes of the enabled
 * flag to the world, which runs the callbacks.
 */
#include "engine/core/Component.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _sceneObject->GetTransform();
}

World& Component::GetWorld() const {
    return _sceneObject->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return _activated;
}

void Component::SetEnabled(bool enabled) {
    // The address test makes a transform ignore the call, so it cannot be disabled this way.
    if (_enabled == enabled || &GetTransform() == this) {
        return;
    }
    _enabled = enabled;
    World& world = GetWorld();
    // In these cases only the flag changes: the component is not activated or deactivated from
    // here.
    if (world._batchDepth > 0 || _destroyed || !_sceneObject->IsActiveInHierarchy()) {
        return;
    }
    if (enabled) {
        world.ActivateComponent(*this);
    } else {
        world.DeactivateComponent(*this);
    }
}

void Component::VisitFields(FieldVisitor& visitor) {
    VisitField(visitor, "enabled", _enabled);
}

} // namespace Engine
