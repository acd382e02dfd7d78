/*
 * Collects the receivers under an instance into a list, then calls one callback on each that is
 * still alive. The two public methods differ only in the callback and in whether inactive objects
 * count. Collecting ends before the first callback runs, so a receiver may change the hierarchy
 * without disturbing the walk.
 */
#include "framework/pool/PoolCallbackHelper.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace VxFramework {

std::vector<IPoolCallbackReceiver*> PoolCallbackHelper::s_componentsBuffer;
bool PoolCallbackHelper::s_bufferInUse = false;

namespace {

// Pre-order over the object and its descendants, like the engine's component search, into a list
// the caller owns.
void Gather(const Engine::SceneObject& object, bool includeInactive,
            std::vector<IPoolCallbackReceiver*>& found) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!includeInactive && !object.IsActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.GetAllComponents()) {
        if (component->IsAlive()) {
            if (auto* receiver = dynamic_cast<IPoolCallbackReceiver*>(component.get())) {
                found.push_back(receiver);
            }
        }
    }
    for (const Engine::Transform* child : object.GetTransform().GetChildren()) {
        Gather(child->GetSceneObject(), includeInactive, found);
    }
}

} // namespace

void PoolCallbackHelper::InvokeOnGet(Engine::SceneObject& instance) {
    Invoke(instance, false, &IPoolCallbackReceiver::OnGet);
}

void PoolCallbackHelper::InvokeOnRelease(Engine::SceneObject& instance) {
    Invoke(instance, true, &IPoolCallbackReceiver::OnRelease);
}

void PoolCallbackHelper::Invoke(Engine::SceneObject& instance, bool includeInactive,
                                void (IPoolCallbackReceiver::*callback)()) {
    std::vector<IPoolCallbackReceiver*> nested;
    // The outermost call gets the shared buffer; a call made from inside a callback finds the flag
    // set and fills its own list.
    const bool shared = !s_bufferInUse;
    std::vector<IPoolCallbackReceiver*>& receivers = shared ? s_componentsBuffer : nested;
    receivers.clear();
    Gather(instance, includeInactive, receivers);
    if (shared) {
        s_bufferInUse = true;
    }
    // A destructor does the cleanup so that a throwing receiver, which ends the loop early, still
    // leaves the buffer empty and free for the next call.
    struct Release {
        bool Shared;
        ~Release() {
            if (Shared) {
                s_componentsBuffer.clear();
                s_bufferInUse = false;
            }
        }
    } release{shared};
    for (IPoolCallbackReceiver* receiver : receivers) {
        // Components are freed only at the frame's end, so the cast is safe on a destroyed one.
        if (dynamic_cast<Engine::Component*>(receiver)->IsAlive()) {
            (receiver->*callback)();
        }
    }
}

} // namespace VxFramework
