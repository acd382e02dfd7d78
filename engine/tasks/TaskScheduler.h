#pragma once
// Runs the waits of one world's tasks: it is made on first use, hooked into the world's TaskUpdate
// phase, and owned by that hook, so it ends with the world. Each update phase it resumes the tasks
// whose waits are over and ends those whose tokens were cancelled. When the world goes, the frames of
// forgotten tasks still waiting are destroyed (their locals too, the rest never runs); a task still
// owned by a Task handle stays suspended until that handle destroys it.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/tasks/Cancellation.h"

namespace Engine {

class TaskWait;
class World;

class TaskScheduler {
public:
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler();

    // The world's scheduler, made and hooked into its TaskUpdate phase on first use.
    static TaskScheduler& Of(World& world);
    // The world's scheduler, or null when no task has waited in it yet.
    static TaskScheduler* Find(const World& world);

    // Waits currently suspended here.
    std::size_t PendingCount() const { return _pending; }
    // Ends now, instead of at the next update phase, every suspended wait whose token is cancelled.
    // Safe to call from any callback, also while an update phase runs.
    void EndCancelledWaits();
    // Cancels the source at the start of the first update phase after the object with this id is
    // destroyed (before any task resumes), unless it was cancelled before.
    void CancelWhenDestroyed(ObjectId object, CancellationSource source);

private:
    friend class TaskWait;

    explicit TaskScheduler(World& world);

    void Register(TaskWait& wait);
    void Unregister(TaskWait& wait);
    void RunUpdate();
    void CheckWatchedObjects();
    void Resume(std::size_t slot);
    void Compact();

    World& _world;
    // Suspended waits; a slot is null once its wait has left, until the next compaction.
    std::vector<TaskWait*> _waits;
    std::size_t _pending = 0;
    // Nesting of loops over _waits; slots move only when none runs.
    int _iterating = 0;
    std::vector<std::pair<ObjectId, CancellationSource>> _watched;
};

} // namespace Engine
