#pragma once
// The waits a task awaits: `co_await Delay(0.5, DelayType::Unscaled, token);`. Each ends in the
// update phase of a later frame than the call's (never inside the call that started it, unless it
// is already over at the call), and each takes an optional cancellation token: a cancelled wait
// never runs the code after it, the task ends silently (see TaskWait.h).
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/DelayType.h"
#include "engine/tasks/TaskWait.h"

namespace Engine {

class AsyncOperation;

// Ends in the first update phase in which the time accumulated since the call reaches the duration.
class DelayWait final : public TaskWait {
public:
    DelayWait(std::chrono::milliseconds duration, DelayType type, CancellationToken token);

private:
    bool Poll(const TimeState& time) override;

    std::int64_t _durationMicroseconds;
    std::int64_t _elapsedMicroseconds = 0;
    DelayType _type;
};

// Ends in the next frame's update phase.
class FrameWait final : public TaskWait {
public:
    explicit FrameWait(CancellationToken token) : TaskWait(std::move(token)) {}

private:
    bool Poll(const TimeState& time) override;
};

// Ends when the condition holds (or, for a "while" wait, stops holding), tested at the call and then
// in each update phase.
class ConditionWait final : public TaskWait {
public:
    ConditionWait(std::function<bool()> condition, bool endWhen, CancellationToken token);

private:
    bool IsReadyAtCall() override;
    bool Poll(const TimeState& time) override;

    std::function<bool()> _condition;
    bool _endWhen;
};

// Ends when the operation is done; reports its progress in each update phase it waits.
class OperationWait final : public TaskWait {
public:
    OperationWait(std::shared_ptr<AsyncOperation> operation, std::function<void(float)> onProgress,
                  CancellationToken token);

private:
    bool IsReadyAtCall() override;
    bool Poll(const TimeState& time) override;

    std::shared_ptr<AsyncOperation> _operation;
    std::function<void(float)> _onProgress;
};

// Waits `seconds` rounded to whole milliseconds of the given clock; 0 or less (or NaN) ends in the
// next frame's update phase, +infinity never ends by itself.
DelayWait Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {});
// Waits a whole number of milliseconds of the given clock; 0 or less ends in the next frame.
DelayWait Delay(std::chrono::milliseconds duration, DelayType type = DelayType::Scaled,
                CancellationToken token = {});
// Resumes in the next frame's update phase.
FrameWait NextFrame(CancellationToken token = {});
// The same as NextFrame.
FrameWait Yield(CancellationToken token = {});
// Continues at once when the condition already holds, else in the first update phase (from the
// next frame on) where it does. An exception from the condition fails the task; an empty condition
// throws std::invalid_argument.
ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
// Continues at once when the condition does not hold, else in the first update phase (from the next
// frame on) where it stops holding.
ConditionWait WaitWhile(std::function<bool()> condition, CancellationToken token = {});
// Continues at once when the operation is done, else in the update phase of the frame it completes
// in. onProgress (optional) gets GetProgress() in each update phase of the wait, the last one
// included. Throws std::invalid_argument for a null operation.
OperationWait WaitForOperation(std::shared_ptr<AsyncOperation> operation,
                               std::function<void(float)> onProgress = {}, CancellationToken token = {});

} // namespace Engine
