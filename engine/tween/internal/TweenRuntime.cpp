/*
 * Stores, advances and frees all tweens and sequences of the current world. World phase hooks call
 * Update, which walks one list per update type and either writes a value directly or goes through
 * Step and AdvancePlay for delays, loop ends and callbacks. A sequence moves its children through
 * RenderChildren and MoveChild, and these recurse into the same functions. User callbacks may
 * control, kill or create tweens at any point, so updates carry a PlayGuard and stop once it
 * breaks. Killing only marks a record; the outermost Scope frees it when the last runtime call
 * returns.
 */
#include "engine/tween/internal/TweenRuntime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/ProcessStatics.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/internal/EaseCurves.h"

namespace Engine::TweenInternal {
namespace {

// Float frame deltas summed over a duration can fall a hair short of it (60 x 1/60 s); a position this
// close to a boundary counts as on it, for ends and for sequence callbacks alike.
constexpr double TimeTolerance = 1e-6;
// Loops one update may finish; time beyond them is dropped (only very short loops get there).
constexpr int MaxLoopsPerUpdate = 1000;
// How many list entries ahead the update loop asks the memory for.
constexpr std::size_t PrefetchDistance = 4;

std::unique_ptr<TweenRuntime> s_runtime;
// Lives outside the runtime so that serials go on counting when a new world replaces it, and old
// handles match nothing.
std::uint64_t s_nextSerial = 0;

bool IsOdd(int value) {
    return (value & 1) != 0;
}

// NaN is tested apart so that it is logged. Negative durations become 0 without a message.
double SanitizeDuration(float duration) {
    if (std::isnan(duration)) {
        Log::Error("Tween duration is NaN; using 0.");
        return 0.0;
    }
    return std::max(0.0, static_cast<double>(duration));
}

// Eases the progress and writes the tweener's value; inline, as the update loop's fast path calls it.
[[gnu::always_inline]] inline void WriteValue(TweenRecord& record, double progress) {
    const float t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    const float eased =
        record.EaseType == Ease::Custom && record.Curve
            ? record.Curve->EvaluateNormalized(t)
            : EaseCurves::Evaluate(record.EaseType, t, record.EaseParameter, record.EasePeriod);
    // Only incremental loops shift the value by whole loops; for the other loop types the loop
    // index has no effect on it.
    const int increment = record.Loop == LoopType::Incremental ? record.LoopIndex : 0;
    try {
        record.Value->Apply(eased, increment);
    } catch (const std::exception& error) {
        Log::Exception(error, "tween value");
    } catch (...) {
        Log::UnknownException("tween value");
    }
}

// Returns a slot to its defaults for the next tween, so each new field of TweenRecord has to be
// reset here as well. ListEpoch and Version are left out on purpose: restarting them could make an
// old list entry or a guard match the slot's next user.
void ResetRecord(TweenRecord& r) {
    r.DestroyValue();
    r.Serial = 0;
    r.Parent = NoRecord;
    r.Kind = RecordKind::Tweener;
    r.Update = UpdateType::Normal;
    r.Loop = LoopType::Restart;
    r.EaseType = Ease::Linear;
    r.Unscaled = false;
    r.AutoKill = true;
    r.Playing = true;
    r.PlayPending = true;
    r.Backwards = false;
    r.Started = false;
    r.Complete = false;
    r.Killed = false;
    r.Fresh = true;
    r.Duration = 0.0;
    r.InverseDuration = 0.0;
    r.Delay = 0.0;
    r.DelayRemaining = 0.0;
    r.TimeScale = 1.0f;
    r.EaseParameter = Easing::UseDefault;
    r.EasePeriod = Easing::UseDefault;
    r.Loops = 1;
    r.LoopIndex = 0;
    r.Position = 0.0;
    r.Target = 0;
    r.Owner = 0;
    r.Id = 0;
    r.Callbacks.reset();
    r.Curve.reset();
    r.Items.clear();
    r.JoinTime = 0.0;
    r.SequenceTime = 0.0;
}

} // namespace

// The root record of an update, as it was when the update began: a callback that kills it or calls
// one of its controls breaks the guard, and the update stops where it is.
struct TweenRuntime::PlayGuard {
    // The pointer stays valid because chunks do not move, and the serial reveals a slot that was
    // freed and used again. Nested tweens are played under the guard of their root.
    TweenRecord* Root;
    std::uint64_t Serial;
    std::uint32_t Version;

    bool Broken() const { return Root->Serial != Serial || Root->Killed || Root->Version != Version; }
};

// Marks a runtime call on the stack; the outermost one frees the records killed meanwhile.
class TweenRuntime::Scope {
public:
    explicit Scope(TweenRuntime& runtime) : _runtime(runtime) { ++_runtime._depth; }
    ~Scope() {
        if (--_runtime._depth == 0) {
            _runtime.Collect();
        }
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    TweenRuntime& _runtime;
};

// --- Lifetime of the runtime ----------------------------------------------------------------------

TweenRuntime::TweenRuntime(World& world) : _world(&world) {
    world.AddPhaseHook(FramePhase::FrameTweens, [this] {
        const TimeState& time = _world->GetTime();
        Update(UpdateType::Normal, time.DeltaTime, time.UnscaledDeltaTime);
    });
    world.AddPhaseHook(FramePhase::LateTweens, [this] {
        const TimeState& time = _world->GetTime();
        Update(UpdateType::Late, time.DeltaTime, time.UnscaledDeltaTime);
    });
    world.AddPhaseHook(FramePhase::FixedTweens, [this] {
        // Fixed steps run only while the time scale is positive; unscaled, one step lasts longer.
        const TimeState& time = _world->GetTime();
        // With a time scale of 0.5 and a fixed step of 0.02, one step covers 0.04 unscaled
        // seconds.
        const float unscaled = time.TimeScale > 0.0f ? time.FixedDeltaTime / time.TimeScale : 0.0f;
        Update(UpdateType::Fixed, time.FixedDeltaTime, unscaled);
    });
}

// Only a new world replaces the runtime, after the old world is gone: its hooks need no removal.
TweenRuntime::~TweenRuntime() = default;

TweenRuntime& TweenRuntime::ForCurrentWorld() {
    // The static runs the registration once, however many worlds come and go.
    static const bool s_resetRegistered = [] {
        ProcessStatics::AddReset([] { s_runtime.reset(); });
        return true;
    }();
    (void)s_resetRegistered;
    World& world = World::Current();
    // A change of world drops the old runtime together with all its records.
    if (!s_runtime || s_runtime->_world != &world) {
        s_runtime = std::make_unique<TweenRuntime>(world);
    }
    return *s_runtime;
}

// Never creates a runtime, unlike ForCurrentWorld, so resolving an old handle has no such side
// effect.
TweenRuntime* TweenRuntime::Existing() {
    const World* world = World::CurrentOrNull();
    return s_runtime && world != nullptr && s_runtime->_world == world ? s_runtime.get() : nullptr;
}

// Turns a handle into its record, or null when it is empty, of another world, killed or freed. It
// can also kill: a root record whose objects are gone is removed on the spot, without its kill
// callback.
TweenRecord* TweenRuntime::Resolve(const TweenRef& ref) {
    if (ref.Serial == 0) {
        return nullptr;
    }
    TweenRuntime* runtime = Existing();
    // A handle made in another world may hold an index this runtime never reached.
    if (runtime == nullptr || ref.Index >= runtime->_recordCount) {
        return nullptr;
    }
    TweenRecord& record = runtime->At(ref.Index);
    if (record.Serial != ref.Serial || record.Killed) {
        return nullptr;
    }
    if (record.Parent == NoRecord && !runtime->TargetsAlive(record)) {
        // If no other runtime call is active, the record is freed when this scope closes, so it
        // must not be used afterwards.
        Scope scope(*runtime);
        runtime->KillRecord(record, false);
        return nullptr;
    }
    return &record;
}

// --- Creation and settings ------------------------------------------------------------------------

TweenRecord& TweenRuntime::NewRecord(RecordKind kind) {
    // Takes the slot freed last, or else the next unused one, adding a chunk when the count
    // reaches a multiple of ChunkSize. Adding a chunk leaves existing records where they are.
    std::uint32_t index = 0;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        if (_recordCount % ChunkSize == 0) {
            _chunks.push_back(std::make_unique<TweenRecord[]>(ChunkSize));
        }
        index = _recordCount++;
    }
    TweenRecord& record = At(index);
    record.Index = index;
    // Incremented before use, so the first serial is 1 and 0 stays free to mean an empty handle or
    // slot.
    record.Serial = ++s_nextSerial;
    record.Kind = kind;
    ++_liveCount;
    AddToList(record);
    return record;
}

// Raising the epoch makes any earlier entry for this record stale, so it is listed once at most as
// far as Update is concerned. The stale entries stay until Collect sweeps them.
void TweenRuntime::AddToList(TweenRecord& record) {
    ++record.ListEpoch;
    _lists[static_cast<int>(record.Update)].push_back({record.Index, record.ListEpoch});
}

TweenRecord& TweenRuntime::CreateTweener(float duration, ObjectId target, ObjectId owner) {
    TweenRecord& record = NewRecord(RecordKind::Tweener);
    record.Duration = SanitizeDuration(duration);
    record.InverseDuration = record.Duration > 0.0 ? 1.0 / record.Duration : 0.0;
    record.Target = target;
    record.Owner = owner;
    // Read once at creation, so a later change of the default does not touch existing tweens.
    record.EaseType = TweenManager::DefaultEase;
    return record;
}

TweenRecord& TweenRuntime::CreateSequence(ObjectId owner) {
    TweenRecord& record = NewRecord(RecordKind::Sequence);
    record.Owner = owner;
    return record;
}

void TweenRuntime::SetLoops(TweenRecord& record, int loops, LoopType type) {
    // A nested tween keeps its loops, as the sequence has already reserved time for them.
    if (record.Parent != NoRecord) {
        return;
    }
    // 0 loops become 1, and any negative count means forever.
    record.Loops = loops < 0 ? -1 : std::max(1, loops);
    record.Loop = type;
}

void TweenRuntime::SetUpdate(TweenRecord& record, UpdateType type, bool unscaled) {
    if (record.Parent != NoRecord) {
        return;
    }
    record.Unscaled = unscaled;
    // Switching only between scaled and unscaled time keeps the same list. A new type adds an
    // entry to the other list and leaves the old one to be skipped and swept.
    if (record.Update != type) {
        record.Update = type;
        AddToList(record);
        _listsDirty = true;
    }
}

void TweenRuntime::SetCallback(TweenRecord& record, std::function<void()> TweenCallbacks::*slot,
                               std::function<void()> callback) {
    // Copy on write: a callback block being run right now must stay intact.
    if (!record.Callbacks) {
        record.Callbacks = std::make_shared<TweenCallbacks>();
    } else if (record.Callbacks.use_count() > 1) {
        record.Callbacks = std::make_shared<TweenCallbacks>(*record.Callbacks);
    }
    (*record.Callbacks).*slot = std::move(callback);
}

// --- Sequence building ----------------------------------------------------------------------------

void TweenRuntime::RequireEditable(const TweenRecord& sequence) const {
    // Throws before anything is changed. A started sequence is closed because its children and
    // callbacks may already have been played against the old timeline.
    if (sequence.Kind != RecordKind::Sequence) {
        throw std::logic_error("only a sequence takes tweens, callbacks and intervals");
    }
    if (sequence.Started) {
        throw std::logic_error("a sequence cannot change once it has started");
    }
    if (sequence.Parent != NoRecord) {
        throw std::logic_error("a sequence inside another sequence cannot change");
    }
}

// Makes every check before its first change, so a throw leaves both records as they were. The
// parent link also turns the child's own controls into no-ops.
void TweenRuntime::AdoptChild(TweenRecord& sequence, TweenRecord& child) {
    RequireEditable(sequence);
    if (&child == &sequence) {
        throw std::logic_error("a sequence cannot contain itself");
    }
    if (child.Parent != NoRecord) {
        throw std::logic_error("the tween is already inside a sequence");
    }
    if (child.Started) {
        throw std::logic_error("a tween that has started cannot be added to a sequence");
    }
    child.Parent = sequence.Index;
    // Leaves its update list: from now on only the sequence moves it.
    ++child.ListEpoch;
    _listsDirty = true;
}

double TweenRuntime::Span(const TweenRecord& child) {
    // A delay of 1 and three loops of 2 seconds take 7. An endless child counts as one loop, which
    // is also what EffectiveLoops lets it play, and the child's time scale plays no part here or
    // in MoveChild.
    return child.Delay + child.Duration * (child.Loops < 0 ? 1 : child.Loops);
}

void TweenRuntime::PlaceItem(TweenRecord& sequence, SequenceItem item, bool atFront) {
    // Kept ordered by start time; equal starts stay in the order they were added.
    auto position =
        atFront
            ? sequence.Items.begin()
            : std::upper_bound(sequence.Items.begin(), sequence.Items.end(), item.Start,
                               [](double start, const SequenceItem& other) { return start < other.Start; });
    sequence.Items.insert(position, std::move(item));
}

// Places a child at a time, with negative times moved to 0, and lengthens the sequence only if the
// child reaches past its end: a span of 2 placed at 2 turns a duration of 3 into 4.
void TweenRuntime::Insert(TweenRecord& sequence, TweenRecord& child, double start, bool moveJoinTime) {
    AdoptChild(sequence, child);
    const double at = std::max(0.0, start);
    const double span = Span(child);
    PlaceItem(sequence, SequenceItem{at, span, child.Index, {}}, false);
    if (moveJoinTime) {
        sequence.JoinTime = at;
    }
    sequence.Duration = std::max(sequence.Duration, at + span);
}

void TweenRuntime::Append(TweenRecord& sequence, TweenRecord& child) {
    // Starts at the duration and not at the last item's end, so an appended interval leaves its
    // gap.
    Insert(sequence, child, sequence.Duration, true);
}

void TweenRuntime::Join(TweenRecord& sequence, TweenRecord& child) {
    // Leaves the join time alone, so several joins in a row all start with the same appended
    // tween.
    Insert(sequence, child, sequence.JoinTime, false);
}

void TweenRuntime::Prepend(TweenRecord& sequence, TweenRecord& child) {
    // Must come before the shift below, so that a refused child leaves the timeline untouched.
    AdoptChild(sequence, child);
    const double span = Span(child);
    for (SequenceItem& item : sequence.Items) {
        item.Start += span;
    }
    PlaceItem(sequence, SequenceItem{0.0, span, child.Index, {}}, true);
    // The next Join runs beside the prepended tween.
    sequence.JoinTime = 0.0;
    sequence.Duration += span;
}

void TweenRuntime::InsertCallback(TweenRecord& sequence, double time, std::function<void()> callback) {
    RequireEditable(sequence);
    const double at = std::max(0.0, time);
    PlaceItem(sequence, SequenceItem{at, 0.0, NoRecord, std::move(callback)}, false);
    // A callback can lengthen the sequence but does not move the join time, so a Join after it
    // still follows the last tween.
    sequence.Duration = std::max(sequence.Duration, at);
}

void TweenRuntime::AppendInterval(TweenRecord& sequence, double seconds) {
    RequireEditable(sequence);
    // An interval is no item, only extra length that the next Append starts after.
    sequence.Duration += std::max(0.0, seconds);
}

void TweenRuntime::PrependInterval(TweenRecord& sequence, double seconds) {
    RequireEditable(sequence);
    const double interval = std::max(0.0, seconds);
    for (SequenceItem& item : sequence.Items) {
        item.Start += interval;
    }
    // Moves with the items so that Join still finds the tween it referred to.
    sequence.JoinTime += interval;
    sequence.Duration += interval;
}

// --- Controls -------------------------------------------------------------------------------------

bool TweenRuntime::CheckTargets(TweenRecord& record) {
    if (TargetsAlive(record)) {
        return true;
    }
    // No kill callback, as with the other deaths caused by a destroyed object. The caller's scope
    // keeps the record readable until it returns.
    KillRecord(record, false);
    return false;
}

void TweenRuntime::Play(TweenRecord& record) {
    Scope scope(*this);
    // A tween already at its end for its present direction is left alone, so Play does not replay
    // it; that takes Restart or a change of direction.
    if (record.Parent != NoRecord || !CheckTargets(record) || record.Playing || IsAtPlayEnd(record)) {
        return;
    }
    record.Playing = true;
    // The play callback is fired by the next Step, not inside this call.
    record.PlayPending = true;
    ++record.Version;
}

// Keeps the position and the remaining delay, so Play goes on from here. The new version stops an
// update in progress when a callback pauses its own tween.
void TweenRuntime::Pause(TweenRecord& record) {
    if (record.Parent != NoRecord || !record.Playing) {
        return;
    }
    record.Playing = false;
    ++record.Version;
}

void TweenRuntime::PlayForward(TweenRecord& record) {
    Scope scope(*this);
    if (record.Parent != NoRecord || !CheckTargets(record)) {
        return;
    }
    // There is nothing ahead to play, so only the direction changes and the tween stays stopped.
    if (record.Complete) {
        record.Backwards = false;
        return;
    }
    if (!record.Backwards && record.Playing) {
        return;
    }
    record.Backwards = false;
    record.Playing = true;
    record.PlayPending = true;
    ++record.Version;
}

void TweenRuntime::PlayBackwards(TweenRecord& record) {
    Scope scope(*this);
    // Needs a tween that has started and moved away from its start. One that has just completed
    // qualifies, as long as its next update has not yet killed it.
    if (record.Parent != NoRecord || !CheckTargets(record) || !record.Started || AtStart(record)) {
        return;
    }
    if (record.Backwards && record.Playing) {
        return;
    }
    record.Backwards = true;
    record.Playing = true;
    record.PlayPending = true;
    ++record.Version;
}

void TweenRuntime::Restart(TweenRecord& record, bool includeDelay) {
    Scope scope(*this);
    if (record.Parent != NoRecord || !CheckTargets(record)) {
        return;
    }
    ++record.Version;
    // Must come before the jump, which writes the start value: until the value has been started,
    // that start is not known.
    StartRecord(record);
    JumpToStart(record);
    record.Backwards = false;
    record.Playing = true;
    record.PlayPending = true;
    record.DelayRemaining = includeDelay ? record.Delay : 0.0;
}

void TweenRuntime::Rewind(TweenRecord& record, bool includeDelay) {
    Scope scope(*this);
    if (record.Parent != NoRecord || !CheckTargets(record)) {
        return;
    }
    ++record.Version;
    record.Playing = false;
    record.Backwards = false;
    record.DelayRemaining = includeDelay ? record.Delay : 0.0;
    // Nothing has been written yet, so there is nothing to put back and no rewind callback is due.
    if (!record.Started) {
        return;
    }
    JumpToStart(record);
    Fire(record, &TweenCallbacks::Rewind);
}

void TweenRuntime::Complete(TweenRecord& record) {
    Scope scope(*this);
    // An endless tween has no end to jump to, so the call does nothing.
    if (record.Parent != NoRecord || !CheckTargets(record) || record.Loops < 0 || record.Complete) {
        return;
    }
    ++record.Version;
    StartRecord(record);
    // Jumps silently: callbacks inside a sequence and those of its children are not run, only this
    // record's complete callback below.
    JumpToEnd(record);
    record.DelayRemaining = 0.0;
    record.Playing = false;
    record.Backwards = false;
    // An auto-kill tween dies at its next update unless a control (say Restart) moves it meanwhile,
    // so "Complete, then Restart" replays it.
    Fire(record, &TweenCallbacks::Complete);
}

void TweenRuntime::Goto(TweenRecord& record, double time, bool andPlay) {
    Scope scope(*this);
    if (record.Parent != NoRecord || !CheckTargets(record)) {
        return;
    }
    ++record.Version;
    StartRecord(record);
    record.DelayRemaining = 0.0;
    const double target = std::max(0.0, time);
    // JumpTo divides by the duration, so zero-length records take the other branches: any positive
    // time means the end, or the start when they loop forever.
    if (record.Duration > 0.0) {
        JumpTo(record, target);
    } else if (target > 0.0 && record.Loops > 0) {
        JumpToEnd(record);
    } else {
        JumpToStart(record);
    }
    // Going to the end leaves the tween complete and stopped, so with auto-kill its next update
    // removes it.
    record.Playing = andPlay && !IsAtPlayEnd(record);
    record.PlayPending = record.Playing;
}

void TweenRuntime::Kill(TweenRecord& record, bool complete) {
    Scope scope(*this);
    if (record.Parent != NoRecord) {
        return;
    }
    if (complete) {
        Complete(record);
        // The complete callback may have killed the tween, or its objects may be gone. The scope
        // above keeps the record readable for this test.
        if (record.Killed) {
            return;
        }
    }
    KillRecord(record, true);
}

int TweenRuntime::KillWhere(const std::function<bool(const TweenRecord&)>& filter, bool complete) {
    Scope scope(*this);
    int killed = 0;
    // Slots that callbacks add during the loop lie past this count and are not visited.
    const std::uint32_t count = _recordCount;
    for (std::uint32_t index = 0; index < count; ++index) {
        TweenRecord& record = At(index);
        if (record.Serial != 0 && !record.Killed && record.Parent == NoRecord && filter(record)) {
            Kill(record, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenRuntime::PauseAll() {
    int paused = 0;
    for (std::uint32_t index = 0; index < _recordCount; ++index) {
        TweenRecord& record = At(index);
        // Nested tweens are left out, as they move only with their sequence.
        if (record.Serial != 0 && !record.Killed && record.Parent == NoRecord && record.Playing) {
            Pause(record);
            ++paused;
        }
    }
    return paused;
}

int TweenRuntime::PlayAll() {
    Scope scope(*this);
    int played = 0;
    const std::uint32_t count = _recordCount;
    for (std::uint32_t index = 0; index < count; ++index) {
        TweenRecord& record = At(index);
        if (record.Serial != 0 && !record.Killed && record.Parent == NoRecord && !record.Playing) {
            Play(record);
            // Play may refuse, for a finished tween or a destroyed object, so the count looks at
            // the state afterwards.
            played += record.Playing ? 1 : 0;
        }
    }
    return played;
}

// --- Queries --------------------------------------------------------------------------------------

int TweenRuntime::EffectiveLoops(const TweenRecord& record) {
    // Inside a sequence an endless tween plays one loop, to match the time reserved by Span.
    if (record.Loops < 0) {
        return record.Parent != NoRecord ? 1 : -1;
    }
    return record.Loops;
}

double TweenRuntime::Elapsed(const TweenRecord& record, bool includeLoops) {
    if (record.Duration <= 0.0) {
        return 0.0;
    }
    // Loop index 2, a duration of 3 and a position of 1 give 7 seconds with loops and 1 without.
    return includeLoops ? record.LoopIndex * record.Duration + record.Position : record.Position;
}

double TweenRuntime::TotalDuration(const TweenRecord& record, bool includeLoops) {
    if (!includeLoops) {
        return record.Duration;
    }
    const int loops = EffectiveLoops(record);
    return loops < 0 ? std::numeric_limits<double>::infinity() : record.Duration * loops;
}

int TweenRuntime::CompletedLoops(const TweenRecord& record) {
    if (record.Duration <= 0.0) {
        return record.LoopIndex;
    }
    // At a loop's end the index has not moved on yet, so the loop just finished is added here.
    return record.LoopIndex + (record.Position >= record.Duration ? 1 : 0);
}

bool TweenRuntime::AtStart(const TweenRecord& record) {
    // The position of a zero-length record is always 0 and says nothing, so Complete decides
    // instead.
    return record.LoopIndex == 0 && (record.Duration <= 0.0 ? !record.Complete : record.Position <= 0.0);
}

// The end depends on the direction: playing backwards it is the start of the first loop.
bool TweenRuntime::IsAtPlayEnd(const TweenRecord& record) const {
    return record.Backwards ? !record.Started || AtStart(record) : record.Complete;
}

// --- Updates --------------------------------------------------------------------------------------

void TweenRuntime::Update(UpdateType type, float deltaTime, float unscaledDeltaTime) {
    Scope scope(*this);
    std::vector<ListEntry>& list = _lists[static_cast<int>(type)];
    // Tweens made during this pass wait for the next one.
    const std::size_t count = list.size();
    // Walks by index, since a callback that makes a tween can grow the list and move its storage.
    // Entries are not removed meanwhile, as Collect waits for the scope above.
    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count) {
            // The records a few entries on: their two hot lines and the start of their value.
            const TweenRecord& ahead = At(list[i + PrefetchDistance].Index);
            __builtin_prefetch(&ahead);
            __builtin_prefetch(reinterpret_cast<const char*>(&ahead) + 64);
            __builtin_prefetch(ahead.ValueStorage);
        }
        const ListEntry entry = list[i];
        TweenRecord& record = At(entry.Index);
        // Skips entries left behind by a change of list, an adoption into a sequence or a kill.
        if (record.ListEpoch != entry.Epoch || record.Serial == 0 || record.Killed) {
            continue;
        }
        if (!TargetsAlive(record)) {
            KillRecord(record, false);
            continue;
        }
        if (!record.Playing) {
            // Handles tweens that a control such as Complete brought to their end. They get until
            // this update to be restarted.
            if (record.Complete && record.AutoKill) {
                KillRecord(record, true);
            }
            continue;
        }
        const double delta =
            static_cast<double>(record.Unscaled ? unscaledDeltaTime : deltaTime) * record.TimeScale;
        // Most updates move a started tweener forwards inside one loop: no delay, loop end or
        // callback other than OnUpdate to consider.
        if (record.Kind == RecordKind::Tweener && record.Started && !record.Backwards &&
            !record.PlayPending && delta > 0.0 && record.DelayRemaining <= 0.0) {
            const double position = record.Position + delta;
            // Positions within the tolerance of the end are left to Step, which handles loop ends
            // and completion.
            if (position < record.Duration - TimeTolerance) {
                record.Position = position;
                if (record.Value != nullptr) {
                    WriteValue(record, LocalTime(record) * record.InverseDuration);
                }
                if (record.Callbacks) {
                    Fire(record, &TweenCallbacks::Update);
                }
                continue;
            }
        }
        Step(record, delta);
    }
}

// Moves one root record by a signed share of time in a fixed order: delay, start, play callback,
// then movement. After each callback the guard is checked, because the callback may have moved or
// killed the record.
void TweenRuntime::Step(TweenRecord& record, double delta) {
    const PlayGuard guard{&record, record.Serial, record.Version};
    if (record.Backwards) {
        if (!record.Started) {
            return;
        }
    } else if (record.DelayRemaining > 0.0) {
        if (delta < record.DelayRemaining - TimeTolerance) {
            record.DelayRemaining -= delta;
            return;
        }
        // Time left over from the delay moves the tween in the same update: 0.5 seconds of delay
        // and a delta of 0.6 leave 0.1 to play.
        delta = std::max(0.0, delta - record.DelayRemaining);
        record.DelayRemaining = 0.0;
    }
    bool justStarted = false;
    if (!record.Started) {
        StartRecord(record);
        // Lets the first render happen even when no time is left after the delay.
        justStarted = true;
        // The start value has already been read, so a property changed in this callback does not
        // alter it.
        Fire(record, &TweenCallbacks::Start);
        if (guard.Broken()) {
            return;
        }
    }
    if (record.PlayPending) {
        record.PlayPending = false;
        Fire(record, &TweenCallbacks::Play);
        if (guard.Broken()) {
            return;
        }
    }
    if (record.Duration <= 0.0) {
        StepZeroLength(record, guard);
        return;
    }
    if (delta <= 0.0 && !justStarted) {
        return;
    }
    AdvancePlay(record, record.Backwards ? -delta : delta, guard);
}

void TweenRuntime::StepZeroLength(TweenRecord& record, const PlayGuard& guard) {
    const int loops = EffectiveLoops(record);
    if (record.Backwards) {
        if (AtStart(record)) {
            record.Playing = false;
            return;
        }
        JumpToStart(record);
        RewoundByPlay(record);
        return;
    }
    // The loops can be used up without a step, for instance when SetLoops lowers the count of a
    // running tween. It then ends without callbacks.
    if (loops > 0 && record.LoopIndex >= loops) {
        record.Complete = true;
        record.Playing = false;
        return;
    }
    // One loop per update: an endless zero-length loop must not spin inside one frame.
    if (record.Kind == RecordKind::Sequence) {
        if (record.LoopIndex > 0) {
            // Children of zero length stay complete after a loop, and MoveChild would skip them if
            // they were not put back.
            RewindChildren(record);
        }
        // From and to are both 0 here, an empty range, so only this flag makes the callbacks at
        // time 0 due.
        record.Fresh = true;
        if (!RenderChildren(record, 0.0, 0.0, true, &guard)) {
            return;
        }
        record.Fresh = false;
    } else {
        // An odd yoyo loop ends on the start value.
        ApplyTweener(record, record.Loop == LoopType::Yoyo && IsOdd(record.LoopIndex) ? 0.0 : 1.0);
        if (guard.Broken()) {
            return;
        }
    }
    Fire(record, &TweenCallbacks::Update);
    if (guard.Broken()) {
        return;
    }
    // Counted before the callback, so that CompletedLoops already includes this loop when it is
    // asked there.
    ++record.LoopIndex;
    Fire(record, &TweenCallbacks::StepComplete);
    if (guard.Broken()) {
        return;
    }
    if (loops > 0 && record.LoopIndex >= loops) {
        CompleteByPlay(record, guard);
    }
}

// Spends a signed amount of time, crossing one loop boundary per pass, and returns false once the
// guard breaks. With a duration of 1, position 0.8 and delta 0.5, the first pass renders the
// loop's end and the second wraps and renders 0.3.
bool TweenRuntime::AdvancePlay(TweenRecord& record, double delta, const PlayGuard& guard) {
    const double duration = record.Duration;
    const int loops = EffectiveLoops(record);
    const auto isLastLoop = [&] { return loops > 0 && record.LoopIndex >= loops - 1; };
    if (delta >= 0.0) {
        double remaining = delta;
        for (int crossed = 0;; ++crossed) {
            if (record.Position >= duration) {
                if (isLastLoop()) {
                    record.Complete = true;
                    return true;
                }
                // A tween that lands exactly on a boundary rests at the end of that loop, so its
                // last value stays visible. The wrap waits for the next update that brings time.
                if (remaining <= 0.0 || crossed >= MaxLoopsPerUpdate) {
                    return FinishUpdate(record, crossed > 0, guard);
                }
                WrapForward(record);
            }
            const double room = duration - record.Position;
            if (remaining < room - TimeTolerance) {
                record.Position += remaining;
                if (!Render(record, true, &guard)) {
                    return false;
                }
                Fire(record, &TweenCallbacks::Update);
                return !guard.Broken();
            }
            remaining = std::max(0.0, remaining - room);
            record.Position = duration;
            if (!Render(record, true, &guard)) {
                return false;
            }
            if (isLastLoop()) {
                // The last loop reports update, step complete and complete, in that order. Earlier
                // loops report only step complete, and the update callback then comes once, after
                // the last render.
                Fire(record, &TweenCallbacks::Update);
                if (guard.Broken()) {
                    return false;
                }
                Fire(record, &TweenCallbacks::StepComplete);
                if (guard.Broken()) {
                    return false;
                }
                CompleteByPlay(record, guard);
                return !guard.Broken();
            }
            Fire(record, &TweenCallbacks::StepComplete);
            if (guard.Broken()) {
                return false;
            }
        }
    }
    if (AtStart(record)) {
        return true;
    }
    // The way back mirrors the forward loop but has no step callbacks; arriving at the start of
    // the first loop fires the rewind callback.
    double remaining = -delta;
    for (int crossed = 0;; ++crossed) {
        if (record.Position <= 0.0) {
            if (remaining <= 0.0 || crossed >= MaxLoopsPerUpdate) {
                return FinishUpdate(record, crossed > 0, guard);
            }
            WrapBackward(record);
        }
        // Leaving the end makes the tween unfinished again, which lets it be played forwards
        // later.
        record.Complete = false;
        if (remaining < record.Position - TimeTolerance) {
            record.Position -= remaining;
            if (!Render(record, true, &guard)) {
                return false;
            }
            Fire(record, &TweenCallbacks::Update);
            return !guard.Broken();
        }
        remaining = std::max(0.0, remaining - record.Position);
        record.Position = 0.0;
        if (!Render(record, true, &guard)) {
            return false;
        }
        if (record.LoopIndex == 0) {
            Fire(record, &TweenCallbacks::Update);
            if (guard.Broken()) {
                return false;
            }
            RewoundByPlay(record);
            return !guard.Broken();
        }
    }
}

bool TweenRuntime::FinishUpdate(TweenRecord& record, bool rendered, const PlayGuard& guard) {
    // Nothing was rendered if no boundary was crossed, and then no update is reported.
    if (rendered) {
        Fire(record, &TweenCallbacks::Update);
    }
    return !guard.Broken();
}

void TweenRuntime::WrapForward(TweenRecord& record) {
    ++record.LoopIndex;
    record.Position = 0.0;
    // A yoyo sequence plays the next loop back from where it stands. Other loop types put the
    // children back to their start and make the callbacks due again.
    if (record.Kind == RecordKind::Sequence && record.Loop != LoopType::Yoyo) {
        RewindChildren(record);
        record.SequenceTime = 0.0;
        record.Fresh = true;
    }
}

void TweenRuntime::WrapBackward(TweenRecord& record) {
    --record.LoopIndex;
    record.Position = record.Duration;
    record.Fresh = false;
    if (record.Kind == RecordKind::Sequence && record.Loop != LoopType::Yoyo) {
        // The earlier loop is entered from its end, so the children are first brought there
        // silently. Playing backwards then has something to undo.
        RenderChildren(record, record.SequenceTime, record.Duration, false, nullptr);
        record.SequenceTime = record.Duration;
    }
}

void TweenRuntime::CompleteByPlay(TweenRecord& record, const PlayGuard& guard) {
    record.Complete = true;
    const bool standalone = record.Parent == NoRecord;
    // A nested tween is neither stopped nor killed at its end, as its sequence may rewind and play
    // it again.
    if (standalone) {
        record.Playing = false;
    }
    Fire(record, &TweenCallbacks::Complete);
    if (guard.Broken()) {
        return;
    }
    if (standalone && record.AutoKill) {
        KillRecord(record, true);
    }
}

void TweenRuntime::RewoundByPlay(TweenRecord& record) {
    if (record.Parent == NoRecord) {
        record.Playing = false;
    }
    // A sequence with a length ran its callbacks at time 0 on the way back, so playing forwards
    // from here does not call them twice.
    record.Fresh = false;
    Fire(record, &TweenCallbacks::Rewind);
}

// --- Rendering ------------------------------------------------------------------------------------

double TweenRuntime::LocalTime(const TweenRecord& record) {
    // With a duration of 2, position 0.5 of the second yoyo loop shows local time 1.5.
    return record.Loop == LoopType::Yoyo && IsOdd(record.LoopIndex) ? record.Duration - record.Position
                                                                    : record.Position;
}

bool TweenRuntime::Render(TweenRecord& record, bool play, const PlayGuard* guard) {
    const double local = LocalTime(record);
    if (record.Kind == RecordKind::Tweener) {
        // A zero-length tweener has no progress to compute and shows its end value.
        ApplyTweener(record, record.Duration > 0.0 ? local * record.InverseDuration : 1.0);
    } else {
        if (!RenderChildren(record, record.SequenceTime, local, play, guard)) {
            return false;
        }
        // Set only after the children have moved, as RenderChildren needs the old time to tell
        // which callbacks lie in between.
        record.SequenceTime = local;
        record.Fresh = false;
    }
    return guard == nullptr || !guard->Broken();
}

void TweenRuntime::ApplyTweener(TweenRecord& record, double progress) {
    if (record.Value == nullptr) {
        return;
    }
    // A nested tween of a destroyed target is skipped while its sequence goes on. Standalone ones were
    // checked by the caller; an object destroyed since keeps its memory until the frame's end.
    if (record.Parent != NoRecord && !TargetsAlive(record)) {
        return;
    }
    WriteValue(record, progress);
}

// Moves every item from one local time to another, in start order going forwards and in reverse
// going back, so among children writing the same property the one latest in that order has the
// last word. Without play, callbacks are skipped and children jump silently.
bool TweenRuntime::RenderChildren(TweenRecord& sequence, double from, double to, bool play,
                                  const PlayGuard* guard) {
    const auto broken = [guard] { return guard != nullptr && guard->Broken(); };
    const std::size_t count = sequence.Items.size();
    if (to >= from) {
        for (std::size_t i = 0; i < count; ++i) {
            const SequenceItem& item = sequence.Items[i];
            if (item.Child == NoRecord) {
                // The range excludes from and includes to: moving from 1 to 2 runs a callback at
                // 2, while one at 1 ran in the move before. Fresh adds those at the very start.
                const bool due =
                    item.Start <= to + TimeTolerance && (sequence.Fresh || item.Start > from + TimeTolerance);
                if (play && due) {
                    Invoke(item.Callback);
                    if (broken()) {
                        return false;
                    }
                }
            } else if (!MoveChild(At(item.Child), to - item.Start, play, guard)) {
                return false;
            }
        }
        return true;
    }
    for (std::size_t i = count; i-- > 0;) {
        const SequenceItem& item = sequence.Items[i];
        if (item.Child == NoRecord) {
            // Going back, the range includes to and excludes from, so a callback at the turning
            // point is not run again.
            const bool due = item.Start >= to - TimeTolerance && item.Start < from - TimeTolerance;
            if (play && due) {
                Invoke(item.Callback);
                if (broken()) {
                    return false;
                }
            }
        } else if (!MoveChild(At(item.Child), to - item.Start, play, guard)) {
            return false;
        }
    }
    return true;
}

// Brings one child to a time measured from its place on the timeline. A play call needs a guard,
// which is dereferenced at the end; a silent call may pass null.
bool TweenRuntime::MoveChild(TweenRecord& child, double localTime, bool play, const PlayGuard* guard) {
    const auto broken = [guard] { return guard != nullptr && guard->Broken(); };
    if (child.Killed || !TargetsAlive(child)) {
        // True means the sequence goes on: one dead child does not hold up the others.
        return true;
    }
    const double time = localTime - child.Delay;
    bool justStarted = false;
    if (!child.Started) {
        // A child is not started before its time, so its start value includes what earlier items
        // have written by then.
        if (time < -TimeTolerance) {
            return true;
        }
        StartRecord(child);
        justStarted = true;
        if (play) {
            Fire(child, &TweenCallbacks::Start);
            if (broken()) {
                return false;
            }
        }
    }
    if (child.Duration <= 0.0) {
        if (time >= -TimeTolerance) {
            // The child stays behind the timeline's time for many updates, and this keeps it from
            // running again on each of them.
            if (child.Complete) {
                return true;
            }
            // Inside a sequence all loops of a zero-length child pass at once, so the last loop is
            // LoopIndex - 1.
            child.LoopIndex = EffectiveLoops(child);
            if (child.Kind == RecordKind::Sequence) {
                child.Fresh = true;
                if (!RenderChildren(child, 0.0, 0.0, play, guard)) {
                    return false;
                }
                child.Fresh = false;
            } else {
                ApplyTweener(child, child.Loop == LoopType::Yoyo && IsOdd(child.LoopIndex - 1) ? 0.0 : 1.0);
            }
            child.Complete = true;
            if (play) {
                for (auto slot :
                     {&TweenCallbacks::Update, &TweenCallbacks::StepComplete, &TweenCallbacks::Complete}) {
                    Fire(child, slot);
                    if (broken()) {
                        return false;
                    }
                }
            }
            return true;
        }
        if (AtStart(child)) {
            return true;
        }
        // The timeline has moved back before the child, so its start value is restored.
        JumpToStart(child);
        if (play) {
            Fire(child, &TweenCallbacks::Rewind);
        }
        return !broken();
    }
    const double full = child.Duration * EffectiveLoops(child);
    // Holds the child at its first or last frame outside its span: two loops of 2 seconds give 4,
    // so a time of 8.5 becomes 4.
    const double target = std::clamp(time, 0.0, full);
    if (!play) {
        JumpTo(child, target);
        return true;
    }
    // The sign gives the direction. A child that already rests at its target is skipped, except on
    // its first move, which has to write the value.
    const double delta = target - Elapsed(child, true);
    if (delta == 0.0 && !justStarted) {
        return true;
    }
    return AdvancePlay(child, delta, *guard);
}

void TweenRuntime::RewindChildren(TweenRecord& sequence) {
    // Goes last to first, so when several children write one property, the start value of the
    // earliest is what remains. Children that have not started have no start value to restore.
    for (std::size_t i = sequence.Items.size(); i-- > 0;) {
        const SequenceItem& item = sequence.Items[i];
        if (item.Child != NoRecord) {
            TweenRecord& child = At(item.Child);
            if (child.Started && !child.Killed) {
                JumpToStart(child);
            }
        }
    }
}

void TweenRuntime::JumpToStart(TweenRecord& record) {
    // Reset before the value is written, since incremental loops would otherwise add the old loop
    // index to it.
    record.LoopIndex = 0;
    record.Position = 0.0;
    record.Complete = false;
    if (record.Kind == RecordKind::Sequence) {
        RewindChildren(record);
        record.SequenceTime = 0.0;
    } else {
        ApplyTweener(record, 0.0);
    }
    record.Fresh = true;
}

// Callers must rule out endless root records, as their loop count is -1 here.
void TweenRuntime::JumpToEnd(TweenRecord& record) {
    const int loops = EffectiveLoops(record);
    if (record.Duration > 0.0) {
        JumpTo(record, record.Duration * loops);
        return;
    }
    record.LoopIndex = loops;
    if (record.Kind == RecordKind::Sequence) {
        RenderChildren(record, 0.0, 0.0, false, nullptr);
    } else {
        ApplyTweener(record, record.Loop == LoopType::Yoyo && IsOdd(loops - 1) ? 0.0 : 1.0);
    }
    record.Complete = true;
    record.Fresh = false;
}

// Needs a duration above 0. With a duration of 2, time 5 is position 1 of the third loop, while
// time 4 is the end of the second loop and not the start of the third.
void TweenRuntime::JumpTo(TweenRecord& record, double time) {
    const int loops = EffectiveLoops(record);
    double target = std::max(0.0, time);
    if (loops > 0) {
        target = std::min(target, record.Duration * loops);
    }
    if (target <= 0.0) {
        JumpToStart(record);
        return;
    }
    double whole = std::floor(target / record.Duration);
    double position = target - whole * record.Duration;
    // A time on a loop boundary shows the end of the loop before it.
    if (position <= 0.0 && whole > 0.0) {
        whole -= 1.0;
        position = record.Duration;
    }
    // Rounding in the division can still yield one loop too many, so the result is held at the end
    // of the last loop.
    if (loops > 0 && whole >= loops) {
        whole = loops - 1;
        position = record.Duration;
    }
    record.LoopIndex =
        static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    record.Position = std::min(position, record.Duration);
    Render(record, false, nullptr);
    record.Complete = loops > 0 && record.LoopIndex == loops - 1 && record.Position >= record.Duration;
}

// --- Callbacks, targets and freeing ---------------------------------------------------------------

void TweenRuntime::StartRecord(TweenRecord& record) {
    // The value is started once in a record's life, so Restart and looping replay from the start
    // value first read.
    if (record.Started) {
        return;
    }
    // Set first, so a getter that throws is logged once and not tried again.
    record.Started = true;
    if (record.Kind != RecordKind::Tweener || record.Value == nullptr || !TargetsAlive(record)) {
        return;
    }
    try {
        record.Value->Start();
    } catch (const std::exception& error) {
        Log::Exception(error, "tween start");
    } catch (...) {
        Log::UnknownException("tween start");
    }
}

void TweenRuntime::Fire(TweenRecord& record, std::function<void()> TweenCallbacks::*slot) {
    if (!record.Callbacks) {
        return;
    }
    // Held for the call: the callback may replace the record's callbacks or kill the record.
    const std::shared_ptr<TweenCallbacks> callbacks = record.Callbacks;
    const std::function<void()>& callback = (*callbacks).*slot;
    if (callback) {
        Invoke(callback);
    }
}

void TweenRuntime::Invoke(const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    // Keeps records killed by the callback in place until it has returned.
    Scope scope(*this);
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Exception(error, "tween callback");
    } catch (...) {
        Log::UnknownException("tween callback");
    }
}

// Marks the record and queues it for Collect. The mark comes before the kill callback, so a handle
// used inside that callback already finds nothing.
void TweenRuntime::KillRecord(TweenRecord& record, bool fireCallback) {
    if (record.Serial == 0 || record.Killed) {
        return;
    }
    Scope scope(*this);
    MarkKilled(record);
    _listsDirty = true;
    // Only the root is queued; FreeRecord reaches the children through its items.
    _pendingFree.push_back(record.Index);
    if (fireCallback) {
        Fire(record, &TweenCallbacks::Kill);
    }
}

void TweenRuntime::MarkKilled(TweenRecord& record) {
    record.Killed = true;
    ++record.Version;
    // Each record of the tree was counted when created, so each is taken off. Children die without
    // a kill callback of their own.
    --_liveCount;
    for (const SequenceItem& item : record.Items) {
        if (item.Child != NoRecord) {
            MarkKilled(At(item.Child));
        }
    }
}

void TweenRuntime::FreeRecord(TweenRecord& record) {
    // The children go first, as ResetRecord clears the items that lead to them.
    for (const SequenceItem& item : record.Items) {
        if (item.Child != NoRecord) {
            FreeRecord(At(item.Child));
        }
    }
    ResetRecord(record);
    // List entries hold no serial, so without this an old entry would match the slot once a new
    // tween uses it.
    ++record.ListEpoch;
    ++record.Version;
    _freeSlots.push_back(record.Index);
}

void TweenRuntime::Collect() {
    // Freeing runs destructors of captured state, which may call back into tweens.
    ++_depth;
    while (!_pendingFree.empty()) {
        const std::uint32_t index = _pendingFree.back();
        // Removed before freeing, since a destructor may kill more tweens and add to this list;
        // the loop takes those too.
        _pendingFree.pop_back();
        FreeRecord(At(index));
    }
    // Entries can be erased here because no Update is walking the lists when the outermost scope
    // closes.
    if (_listsDirty) {
        _listsDirty = false;
        for (std::vector<ListEntry>& list : _lists) {
            std::erase_if(list, [this](const ListEntry& entry) {
                const TweenRecord& record = At(entry.Index);
                return record.ListEpoch != entry.Epoch || record.Serial == 0 || record.Killed;
            });
        }
    }
    --_depth;
}

} // namespace Engine::TweenInternal
