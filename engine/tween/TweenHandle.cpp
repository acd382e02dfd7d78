/*
 * Forwards the calls of a handle to the tween runtime. A handle holds just a reference, which is
 * resolved again on every call, so no record pointer is kept between calls. Controls and settings
 * go through WithRecord and do nothing when the reference is dead; queries resolve it themselves
 * and fall back to false or 0. Controls hand the work to the runtime, while simple settings such
 * as delay, time scale, id and owner are written straight into the record.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/tween/internal/TweenRuntime.h"

namespace Engine {

using TweenInternal::NoRecord;
using TweenInternal::TweenCallbacks;
using TweenInternal::TweenRecord;
using TweenInternal::TweenRuntime;

namespace {

// Runs the action at once, before returning, and at most once. That lets callers capture their own
// parameters by reference.
template <class F>
void WithRecord(const TweenInternal::TweenRef& ref, F&& action) {
    if (TweenRecord* record = TweenRuntime::Resolve(ref)) {
        // Existing is dereferenced without a check: this relies on a resolved record implying that
        // its runtime exists.
        action(*TweenRuntime::Existing(), *record);
    }
}

} // namespace

void TweenHandle::Play() const {
    WithRecord(_ref, [](TweenRuntime& runtime, TweenRecord& record) { runtime.Play(record); });
}

void TweenHandle::Pause() const {
    WithRecord(_ref, [](TweenRuntime& runtime, TweenRecord& record) { runtime.Pause(record); });
}

void TweenHandle::TogglePause() const {
    WithRecord(_ref, [](TweenRuntime& runtime, TweenRecord& record) {
        // The direction comes from the record's flag at the moment of the call, so two toggles in
        // a row cancel out as long as the runtime accepts both.
        if (record.Playing) {
            runtime.Pause(record);
        } else {
            runtime.Play(record);
        }
    });
}

void TweenHandle::Restart(bool includeDelay) const {
    WithRecord(_ref, [includeDelay](TweenRuntime& runtime, TweenRecord& record) {
        runtime.Restart(record, includeDelay);
    });
}

void TweenHandle::Complete() const {
    WithRecord(_ref, [](TweenRuntime& runtime, TweenRecord& record) { runtime.Complete(record); });
}

void TweenHandle::Rewind(bool includeDelay) const {
    WithRecord(_ref, [includeDelay](TweenRuntime& runtime, TweenRecord& record) {
        runtime.Rewind(record, includeDelay);
    });
}

void TweenHandle::PlayForward() const {
    WithRecord(_ref, [](TweenRuntime& runtime, TweenRecord& record) { runtime.PlayForward(record); });
}

void TweenHandle::PlayBackwards() const {
    WithRecord(_ref, [](TweenRuntime& runtime, TweenRecord& record) { runtime.PlayBackwards(record); });
}

void TweenHandle::Goto(float time, bool andPlay) const {
    WithRecord(_ref, [time, andPlay](TweenRuntime& runtime, TweenRecord& record) {
        runtime.Goto(record, time, andPlay);
    });
}

void TweenHandle::Kill(bool complete) const {
    WithRecord(_ref,
               [complete](TweenRuntime& runtime, TweenRecord& record) { runtime.Kill(record, complete); });
}

bool TweenHandle::IsActive() const {
    return TweenRuntime::Resolve(_ref) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenRecord* record = TweenRuntime::Resolve(_ref);
    // A tween inside a sequence answers false even while its own Playing flag is set, because the
    // sequence's clock moves it. Ask the sequence's handle instead.
    return record != nullptr && record->Parent == NoRecord && record->Playing;
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* record = TweenRuntime::Resolve(_ref);
    return record != nullptr && record->Complete;
}

bool TweenHandle::IsBackwards() const {
    const TweenRecord* record = TweenRuntime::Resolve(_ref);
    return record != nullptr && record->Backwards;
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const TweenRecord* record = TweenRuntime::Resolve(_ref);
    return record != nullptr ? static_cast<float>(TweenRuntime::Elapsed(*record, includeLoops)) : 0.0f;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* record = TweenRuntime::Resolve(_ref);
    // A dead tween gives 0 and an endless one infinity when loops are included, so check before
    // dividing Elapsed by this.
    return record != nullptr ? static_cast<float>(TweenRuntime::TotalDuration(*record, includeLoops)) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* record = TweenRuntime::Resolve(_ref);
    return record != nullptr ? TweenRuntime::CompletedLoops(*record) : 0;
}

std::int64_t TweenHandle::Id() const {
    const TweenRecord* record = TweenRuntime::Resolve(_ref);
    // 0 stands for both a dead tween and one without an id; IsActive tells them apart.
    return record != nullptr ? record->Id : 0;
}

void TweenHandle::SetLoopsOf(int loops, LoopType type) const {
    WithRecord(_ref,
               [=](TweenRuntime& runtime, TweenRecord& record) { runtime.SetLoops(record, loops, type); });
}

// Delay is the full wait kept for later replays, DelayRemaining the part still to run.
// SetDelay(1.5) before the start sets both to 1.5; after the start it changes Delay alone.
void TweenHandle::SetDelayOf(float seconds) const {
    WithRecord(_ref, [seconds](TweenRuntime&, TweenRecord& record) {
        // The sequence decides when its tweens begin, so a nested one keeps its delay untouched.
        if (record.Parent != NoRecord) {
            return;
        }
        // NaN and negative values become 0, so the stored wait is never below zero.
        record.Delay = std::isnan(seconds) ? 0.0 : std::max(0.0, static_cast<double>(seconds));
        // A tween that has started waits again only when restarted or rewound with its delay.
        if (!record.Started) {
            record.DelayRemaining = record.Delay;
        }
    });
}

void TweenHandle::SetUpdateOf(UpdateType type, bool unscaled) const {
    WithRecord(
        _ref, [=](TweenRuntime& runtime, TweenRecord& record) { runtime.SetUpdate(record, type, unscaled); });
}

// Passes the record's current update type back in, so a Late tween stays Late and only its choice
// of clock changes.
void TweenHandle::SetUnscaledOf(bool unscaled) const {
    WithRecord(_ref, [unscaled](TweenRuntime& runtime, TweenRecord& record) {
        runtime.SetUpdate(record, record.Update, unscaled);
    });
}

void TweenHandle::SetAutoKillOf(bool autoKill) const {
    WithRecord(_ref, [autoKill](TweenRuntime&, TweenRecord& record) {
        // Applies to top-level records alone; a nested tween keeps the value it has.
        if (record.Parent == NoRecord) {
            record.AutoKill = autoKill;
        }
    });
}

void TweenHandle::SetTimeScaleOf(float scale) const {
    WithRecord(_ref, [scale](TweenRuntime&, TweenRecord& record) {
        if (record.Parent == NoRecord) {
            // Clamps to 0 or more, so a scale of -2 stops the tween rather than reversing it; use
            // PlayBackwards for that. NaN also counts as 0.
            record.TimeScale = std::isnan(scale) ? 0.0f : std::max(0.0f, scale);
        }
    });
}

// Has no Parent check, unlike the clock settings, so a tween inside a sequence can carry its own
// id and be found by TweenManager::Kill(id).
void TweenHandle::SetIdOf(std::int64_t id) const {
    WithRecord(_ref, [id](TweenRuntime&, TweenRecord& record) { record.Id = id; });
}

// The record stores the object's id and not a reference, so it holds no pointer that could outlive
// the owner. This too applies to nested tweens.
void TweenHandle::SetOwnerOf(const Object& owner) const {
    const ObjectId id = owner.GetId();
    WithRecord(_ref, [id](TweenRuntime&, TweenRecord& record) { record.Owner = id; });
}

// Maps the slot to a pointer to the matching TweenCallbacks member, so one runtime call serves
// every kind. A new CallbackSlot needs its own case here: without one it would fall back to Start
// and replace that callback.
void TweenHandle::SetCallbackOf(CallbackSlot slot, std::function<void()> callback) const {
    WithRecord(_ref, [slot, &callback](TweenRuntime& runtime, TweenRecord& record) {
        std::function<void()> TweenCallbacks::*member = &TweenCallbacks::Start;
        switch (slot) {
        case CallbackSlot::Start:
            member = &TweenCallbacks::Start;
            break;
        case CallbackSlot::Play:
            member = &TweenCallbacks::Play;
            break;
        case CallbackSlot::Update:
            member = &TweenCallbacks::Update;
            break;
        case CallbackSlot::StepComplete:
            member = &TweenCallbacks::StepComplete;
            break;
        case CallbackSlot::Complete:
            member = &TweenCallbacks::Complete;
            break;
        case CallbackSlot::Kill:
            member = &TweenCallbacks::Kill;
            break;
        case CallbackSlot::Rewind:
            member = &TweenCallbacks::Rewind;
            break;
        }
        // Moves from the captured parameter, which is still alive because WithRecord runs the
        // lambda before returning. On a dead handle the callback is simply destroyed with the
        // parameter.
        runtime.SetCallback(record, member, std::move(callback));
    });
}

} // namespace Engine
