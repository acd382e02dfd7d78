#pragma once
// Tokens bound to an owner's destruction, for tasks that must not outlive the object they work on.
// The first request adds a small hidden component to the object (one per object); its destruction
// callback cancels the tokens and ends the waits using them at once, while the owner's memory is
// still held, so the locals of the ended tasks are destroyed before it is freed.
#include "engine/tasks/Cancellation.h"

namespace Engine {

class Component;
class SceneObject;

// Cancelled at the object's destruction callback; already cancelled for a destroyed object. An
// object that never became active gets no destruction callback: its token is cancelled when its
// memory is freed, and its waits end at the next update phase.
CancellationToken GetCancellationTokenOnDestroy(SceneObject& object);
// Cancelled at the destruction callback of the component's object, or, when the component alone is
// destroyed, at the start of the next update phase (before any task resumes); already cancelled for
// a destroyed component.
CancellationToken GetCancellationTokenOnDestroy(Component& component);

} // namespace Engine
