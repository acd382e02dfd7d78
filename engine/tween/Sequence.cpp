/*
 * Turns each building call on a sequence handle into an operation of the tween runtime. The handle
 * holds only a reference, which is resolved to a record on every call, so a sequence that has died
 * makes the call do nothing. Each call returns a copy of the handle, which lets a chain carry on
 * whether or not the step had an effect.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/tween/internal/TweenRuntime.h"

namespace Engine {

using TweenInternal::TweenRecord;
using TweenInternal::TweenRuntime;

namespace {

// Both records, or null for the sequence when either is dead (a dead child is logged).
template <class F>
void WithChild(const TweenInternal::TweenRef& sequence, const TweenHandle& child, const char* operation,
               F&& action) {
    // The sequence is resolved first, so a dead one returns silently even when the child is dead
    // too.
    TweenRecord* sequenceRecord = TweenRuntime::Resolve(sequence);
    if (sequenceRecord == nullptr) {
        return;
    }
    TweenRecord* childRecord = TweenRuntime::Resolve(child.GetRef());
    if (childRecord == nullptr) {
        Log::Warning(std::string("Sequence.") + operation + ": the tween is not active; nothing was added.");
        return;
    }
    // Existing is dereferenced without a check because records that have just been resolved imply
    // a runtime.
    action(*TweenRuntime::Existing(), *sequenceRecord, *childRecord);
}

// The counterpart of WithChild for steps that add no tween. When the sequence is dead the action
// is not run, and a callback meant for it is dropped.
template <class F>
void WithSequence(const TweenInternal::TweenRef& sequence, F&& action) {
    if (TweenRecord* record = TweenRuntime::Resolve(sequence)) {
        action(*TweenRuntime::Existing(), *record);
    }
}

} // namespace

Sequence Sequence::Create() {
    TweenRuntime& runtime = TweenRuntime::ForCurrentWorld();
    // The 0 stands where the other overload passes the owner's id, so no object's destruction ends
    // this sequence.
    return Sequence(runtime.RefOf(runtime.CreateSequence(0)));
}

Sequence Sequence::Create(const Object& owner) {
    TweenRuntime& runtime = TweenRuntime::ForCurrentWorld();
    return Sequence(runtime.RefOf(runtime.CreateSequence(owner.GetId())));
}

Sequence Sequence::Append(const TweenHandle& tween) const {
    WithChild(GetRef(), tween, "Append",
              [](TweenRuntime& runtime, TweenRecord& sequence, TweenRecord& child) {
                  runtime.Append(sequence, child);
              });
    return *this;
}

// After appending A (2 seconds) and then B, joining C starts it at 2 together with B.
Sequence Sequence::Join(const TweenHandle& tween) const {
    WithChild(GetRef(), tween, "Join", [](TweenRuntime& runtime, TweenRecord& sequence, TweenRecord& child) {
        runtime.Join(sequence, child);
    });
    return *this;
}

Sequence Sequence::Insert(float time, const TweenHandle& tween) const {
    WithChild(GetRef(), tween, "Insert",
              [time](TweenRuntime& runtime, TweenRecord& sequence, TweenRecord& child) {
                  runtime.Insert(sequence, child, time, true);
              });
    return *this;
}

// Repeated calls build backwards: prepending A and then B plays B first.
Sequence Sequence::Prepend(const TweenHandle& tween) const {
    WithChild(GetRef(), tween, "Prepend",
              [](TweenRuntime& runtime, TweenRecord& sequence, TweenRecord& child) {
                  runtime.Prepend(sequence, child);
              });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // Capturing the callback by reference is sound because WithSequence runs the action before it
    // returns, and at most once, so the callback is moved a single time.
    WithSequence(GetRef(), [&callback](TweenRuntime& runtime, TweenRecord& sequence) {
        // The end is read at the moment of the call. With 2 seconds built so far the callback sits
        // at 2, and tweens appended later do not push it back.
        runtime.InsertCallback(sequence, sequence.Duration, std::move(callback));
    });
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    WithSequence(GetRef(), [time, &callback](TweenRuntime& runtime, TweenRecord& sequence) {
        runtime.InsertCallback(sequence, time, std::move(callback));
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    WithSequence(GetRef(), [seconds](TweenRuntime& runtime, TweenRecord& sequence) {
        runtime.AppendInterval(sequence, seconds);
    });
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    WithSequence(GetRef(), [seconds](TweenRuntime& runtime, TweenRecord& sequence) {
        runtime.PrependInterval(sequence, seconds);
    });
    return *this;
}

} // namespace Engine
