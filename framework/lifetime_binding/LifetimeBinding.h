#pragma once
// Announces the destruction of its object: EventRelease is raised from the destruction callback (an
// explicit destroy, a destroyed parent, a scene unload), never on deactivation. An object that never
// became active gets no destruction callback; its binding raises the event when its memory is freed
// instead, so a handle bound to it is released all the same. LifetimeBindingAssetHandle adds one per
// object and subscribes the releases of bound handles to it.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace VxFramework {

class LifetimeBinding final : public Engine::Component {
    ENGINE_OBJECT_TYPE(LifetimeBinding, "VxFramework.LifetimeBinding", Engine::Component)
public:
    ~LifetimeBinding() override;

    // Raised once, at the object's destruction, when it has subscribers; handlers run in the order
    // they were added and a failing one ends the raise.
    Engine::Event<> EventRelease;

protected:
    void OnDestroyed() override;

private:
    void RaiseRelease();

    bool _raised = false;
};

} // namespace VxFramework
