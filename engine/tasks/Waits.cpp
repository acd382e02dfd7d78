/*
 * Builds the waits and decides in Poll when each is over. The factory functions at the end only
 * construct a wait; nothing is tested or timed until a task awaits it, though null conditions and
 * operations already throw on construction. Condition and operation waits are tested once at the
 * call, then in each poll. Delay and frame waits have no test at the call, so they suspend unless
 * their token is already cancelled.
 */
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/AsyncOperation.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// Marks a delay that does not end by itself: Poll returns false for it without adding up time.
constexpr std::int64_t s_foreverMicroseconds = std::numeric_limits<std::int64_t>::max();

std::chrono::milliseconds SecondsToMilliseconds(double seconds) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 as negative
    // values do.
    if (!(seconds > 0.0)) {
        return std::chrono::milliseconds(0);
    }
    const double milliseconds = std::round(seconds * 1000.0);
    // Tested before the cast, because converting an out-of-range double such as infinity to an
    // integer is undefined. The capped result is exactly the value the DelayWait constructor turns
    // into forever.
    if (milliseconds >= static_cast<double>(s_foreverMicroseconds / 1000)) {
        return std::chrono::milliseconds(s_foreverMicroseconds / 1000);
    }
    return std::chrono::milliseconds(static_cast<std::int64_t>(milliseconds));
}

} // namespace

DelayWait::DelayWait(std::chrono::milliseconds duration, DelayType type, CancellationToken token)
    : TaskWait(std::move(token)), _type(type) {
    const std::int64_t milliseconds = std::max<std::int64_t>(0, duration.count());
    // The multiplication is reached only below the cap, so it cannot overflow.
    _durationMicroseconds =
        milliseconds >= s_foreverMicroseconds / 1000 ? s_foreverMicroseconds : milliseconds * 1000;
}

bool DelayWait::Poll(const TimeState& time) {
    if (_durationMicroseconds == s_foreverMicroseconds) {
        return false;
    }
    // Frame time is summed in whole microseconds, so deltas that are exact in decimal add up exactly
    // (0.7f is a hair below 0.7 and would otherwise miss a 700 ms delay by a frame).
    const float delta = _type == DelayType::Scaled ? time.DeltaTime : time.UnscaledDeltaTime;
    const double step = std::round(static_cast<double>(delta) * 1e6);
    // With a 50 ms delay and 0.016 s frames, three polls add up to 48000 microseconds; the fourth
    // finds 2000 remaining, less than its step of 16000, and ends the wait.
    const std::int64_t remaining = _durationMicroseconds - _elapsedMicroseconds;
    // The negation makes a NaN step end the wait instead of reaching the integer cast below. A
    // zero duration leaves 0 remaining, so the first poll ends it even when the delta is 0.
    if (!(step < static_cast<double>(remaining))) {
        _elapsedMicroseconds = _durationMicroseconds;
        return true;
    }
    _elapsedMicroseconds += static_cast<std::int64_t>(step);
    return false;
}

bool FrameWait::Poll(const TimeState&) {
    // Enough for a one-frame wait, because the scheduler skips a wait in the frame it was
    // registered in.
    return true;
}

ConditionWait::ConditionWait(std::function<bool()> condition, bool endWhen, CancellationToken token)
    : TaskWait(std::move(token)), _condition(std::move(condition)), _endWhen(endWhen) {
    if (!_condition) {
        throw std::invalid_argument("a condition wait needs a condition");
    }
}

bool ConditionWait::IsReadyAtCall() {
    // Runs inside the co_await, before the wait is registered, so an exception from the condition
    // goes straight into the awaiting coroutine.
    return _condition() == _endWhen;
}

bool ConditionWait::Poll(const TimeState&) {
    // The condition may destroy this wait (its task's frame): read nothing of it afterwards.
    const bool endWhen = _endWhen;
    return _condition() == endWhen;
}

OperationWait::OperationWait(std::shared_ptr<AsyncOperation> operation, std::function<void(float)> onProgress,
                             CancellationToken token)
    : TaskWait(std::move(token)), _operation(std::move(operation)), _onProgress(std::move(onProgress)) {
    if (_operation == nullptr) {
        throw std::invalid_argument("waited for a null operation");
    }
}

bool OperationWait::IsReadyAtCall() {
    return _operation->IsDone();
}

bool OperationWait::Poll(const TimeState&) {
    // The callback may destroy this wait (its task's frame): read nothing of it afterwards.
    const std::shared_ptr<AsyncOperation> operation = _operation;
    if (_onProgress) {
        _onProgress(operation->GetProgress());
    }
    // Tested after the callback, so an operation that completes during it ends the wait in this
    // same poll. The local shared_ptr keeps the operation alive even if the callback destroyed
    // this wait.
    return operation->IsDone();
}

DelayWait Delay(double seconds, DelayType type, CancellationToken token) {
    return DelayWait(SecondsToMilliseconds(seconds), type, std::move(token));
}

DelayWait Delay(std::chrono::milliseconds duration, DelayType type, CancellationToken token) {
    return DelayWait(duration, type, std::move(token));
}

FrameWait NextFrame(CancellationToken token) {
    return FrameWait(std::move(token));
}

FrameWait Yield(CancellationToken token) {
    return FrameWait(std::move(token));
}

ConditionWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // The flag is the condition's result that ends the wait: true here, false in WaitWhile.
    return ConditionWait(std::move(condition), true, std::move(token));
}

ConditionWait WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return ConditionWait(std::move(condition), false, std::move(token));
}

OperationWait WaitForOperation(std::shared_ptr<AsyncOperation> operation,
                               std::function<void(float)> onProgress, CancellationToken token) {
    return OperationWait(std::move(operation), std::move(onProgress), std::move(token));
}

} // namespace Engine
