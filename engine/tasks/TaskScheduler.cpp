#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/tasks/TaskWait.h"

namespace Engine {

namespace {

// One scheduler per live world; main thread only.
std::vector<TaskScheduler*> s_schedulers;

} // namespace

TaskScheduler::TaskScheduler(World& world) : _world(world) {
    s_schedulers.push_back(this);
}

TaskScheduler::~TaskScheduler() {
    std::erase(s_schedulers, this);

    // The world's objects are gone: no task may resume any more. Forgotten chains own themselves,
    // so they are destroyed here; chains owned by a handle are left to it.
    for (std::size_t i = 0; i < _waits.size(); ++i) {
        TaskWait* wait = _waits[i];
        if (wait == nullptr) {
            continue;
        }
        _waits[i] = nullptr;
        wait->_scheduler = nullptr;
        --_pending;
        Detail::TaskPromiseBase& root = wait->_promise->Root();
        if (root.IsDetached()) {
            root.Frame().destroy();
        }
    }
}

TaskScheduler& TaskScheduler::Of(World& world) {
    if (TaskScheduler* found = Find(world)) {
        return *found;
    }
    const std::shared_ptr<TaskScheduler> scheduler(new TaskScheduler(world));
    world.AddPhaseHook(FramePhase::TaskUpdate, [scheduler] { scheduler->RunUpdate(); });
    return *scheduler;
}

TaskScheduler* TaskScheduler::Find(const World& world) {
    const auto found =
        std::find_if(s_schedulers.begin(), s_schedulers.end(),
                     [&](const TaskScheduler* scheduler) { return &scheduler->_world == &world; });
    return found != s_schedulers.end() ? *found : nullptr;
}

void TaskScheduler::Register(TaskWait& wait) {
    if (_iterating == 0 && _waits.size() > 2 * _pending + 16) {
        Compact();
    }
    wait._scheduler = this;
    wait._slot = _waits.size();
    wait._startFrame = _world.GetTime().FrameCount;
    _waits.push_back(&wait);
    ++_pending;
}

void TaskScheduler::Unregister(TaskWait& wait) {
    _waits[wait._slot] = nullptr;
    wait._scheduler = nullptr;
    --_pending;
}

void TaskScheduler::Resume(std::size_t slot) {
    TaskWait& wait = *_waits[slot];
    Unregister(wait);
    // The wait lives in the frame being resumed: it may be gone once this returns.
    wait._frame.resume();
}

void TaskScheduler::RunUpdate() {
    CheckWatchedObjects();
    const TimeState& time = _world.GetTime();
    const std::uint64_t frame = time.FrameCount;
    ++_iterating;
    // Waits that join during this phase are first polled in the next frame.
    const std::size_t count = _waits.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskWait* wait = _waits[i];
        if (wait == nullptr) {
            continue;
        }
        if (wait->_token.stop_requested()) {
            wait->_canceled = true;
            Resume(i);
            continue;
        }
        if (wait->_startFrame == frame) {
            continue;
        }
        bool destroyed = false;
        bool over = false;
        wait->_destroyedDuringPoll = &destroyed;
        try {
            over = wait->Poll(time);
        } catch (...) {
            if (!destroyed) {
                wait->_error = std::current_exception();
                over = true;
            }
        }
        if (destroyed) {
            continue;
        }
        wait->_destroyedDuringPoll = nullptr;
        if (wait->_error == nullptr && wait->_token.stop_requested()) {
            wait->_canceled = true;
            over = true;
        }
        if (over) {
            Resume(i);
        }
    }
    --_iterating;
    if (_iterating == 0) {
        Compact();
    }
}

void TaskScheduler::EndCancelledWaits() {
    ++_iterating;
    const std::size_t count = _waits.size();
    for (std::size_t i = 0; i < count; ++i) {
        TaskWait* wait = _waits[i];
        // A wait being polled is ended by the poll loop once its callback returns.
        if (wait != nullptr && wait->_destroyedDuringPoll == nullptr && wait->_token.stop_requested()) {
            wait->_canceled = true;
            Resume(i);
        }
    }
    --_iterating;
    if (_iterating == 0) {
        Compact();
    }
}

void TaskScheduler::CancelWhenDestroyed(ObjectId object, CancellationSource source) {
    _watched.emplace_back(object, std::move(source));
}

void TaskScheduler::CheckWatchedObjects() {
    std::vector<CancellationSource> due;
    std::erase_if(_watched, [&](std::pair<ObjectId, CancellationSource>& watched) {
        if (watched.second.stop_requested()) {
            return true;
        }
        if (!ObjectRegistry::IsAlive(watched.first)) {
            due.push_back(std::move(watched.second));
            return true;
        }
        return false;
    });
    // Stopping runs linked callbacks, which may watch more objects: not while erasing.
    for (CancellationSource& source : due) {
        source.request_stop();
    }
}

void TaskScheduler::Compact() {
    std::size_t next = 0;
    for (TaskWait* wait : _waits) {
        if (wait != nullptr) {
            wait->_slot = next;
            _waits[next++] = wait;
        }
    }
    _waits.resize(next);
}

} // namespace Engine
