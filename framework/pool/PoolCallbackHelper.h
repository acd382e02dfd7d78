#pragma once
// Calls the IPoolCallbackReceiver components of a pooled object and its descendants, in hierarchy
// pre-order then component order. OnGet reaches those on active objects (the object was just
// activated). OnRelease reaches those on inactive objects too: it runs once the object is already
// deactivated, and so reaches every receiver OnGet reached, and those on children that were never
// active. A receiver destroyed by an earlier one of the same call is skipped.
//
// Both fill one shared buffer instead of allocating a list per call. A receiver that takes or gives
// back pooled objects itself makes a nested call; that one uses a list of its own, so the buffer
// being walked is never refilled.
#include <vector>

#include "framework/pool/IPoolCallbackReceiver.h"

namespace Engine {
class SceneObject;
}

namespace VxFramework {

class PoolCallbackHelper {
public:
    // OnGet on the receivers of the instance and its active descendants.
    static void InvokeOnGet(Engine::SceneObject& instance);
    // OnRelease on the receivers of the instance and all its descendants.
    static void InvokeOnRelease(Engine::SceneObject& instance);

private:
    static void Invoke(Engine::SceneObject& instance, bool includeInactive,
                       void (IPoolCallbackReceiver::*callback)());

    static std::vector<IPoolCallbackReceiver*> s_componentsBuffer;
    static bool s_bufferInUse;
};

} // namespace VxFramework
