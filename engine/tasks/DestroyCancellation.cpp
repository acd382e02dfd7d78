/*
 * Hands out stop tokens that fire when a scene object or one of its components is destroyed.
 * Requests for a live owner go through one trigger component on the object, which keeps a source
 * for the object and one for each component asked about. The trigger's own destruction stops them
 * all, while the task scheduler is told of each component so that it can cover one destroyed
 * alone.
 */
#include "engine/tasks/DestroyCancellation.h"

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/tasks/TaskScheduler.h"

namespace Engine {

namespace {

CancellationToken CancelledToken() {
    CancellationSource source;
    source.request_stop();
    return source.get_token();
}

// Holds the sources of the tokens bound to its object and to the object's components.
class DestroyCancellationTrigger final : public Component {
    ENGINE_OBJECT_TYPE(DestroyCancellationTrigger, "Engine.DestroyCancellationTrigger", Component)
public:
    // Objects that never became active get no destruction callback; freeing them still cancels.
    ~DestroyCancellationTrigger() override { CancelAll(); }

    CancellationToken ObjectToken() const { return _objectSource.get_token(); }

    CancellationToken ComponentToken(Component& component) {
        // A repeated request gets a token of the same source; entries stay until the trigger
        // itself goes.
        for (const auto& [id, source] : _componentSources) {
            if (id == component.GetId()) {
                return source.get_token();
            }
        }
        CancellationSource source;
        // Copies of a stop source share one state, so a stop requested through this one or the
        // stored one reaches the same tokens.
        TaskScheduler::Of(component.GetWorld()).CancelWhenDestroyed(component.GetId(), source);
        _componentSources.emplace_back(component.GetId(), source);
        return source.get_token();
    }

protected:
    void OnDestroyed() override {
        // Stops come first, so the waits already count as cancelled when the scheduler looks for
        // them.
        CancelAll();
        if (TaskScheduler* scheduler = TaskScheduler::Find(GetWorld())) {
            scheduler->EndCancelledWaits();
        }
    }

private:
    // May run twice, from the destruction callback and then the destructor; a second stop request
    // does nothing.
    void CancelAll() {
        _objectSource.request_stop();
        for (auto& entry : _componentSources) {
            entry.second.request_stop();
        }
    }

    CancellationSource _objectSource;
    std::vector<std::pair<ObjectId, CancellationSource>> _componentSources;
};

DestroyCancellationTrigger& TriggerOf(SceneObject& object) {
    if (auto* trigger = object.GetComponent<DestroyCancellationTrigger>()) {
        return *trigger;
    }
    return object.AddComponent<DestroyCancellationTrigger>();
}

} // namespace

CancellationToken GetCancellationTokenOnDestroy(SceneObject& object) {
    // Checked before TriggerOf, so a destroyed object is not given a new component.
    if (!object.IsAlive()) {
        return CancelledToken();
    }
    return TriggerOf(object).ObjectToken();
}

CancellationToken GetCancellationTokenOnDestroy(Component& component) {
    if (!component.IsAlive()) {
        return CancelledToken();
    }
    return TriggerOf(component.GetSceneObject()).ComponentToken(component);
}

} // namespace Engine
