#pragma once
// The tweens of one world: their storage, their clocks and the rules of time, loops and callbacks.
// Created for the current world on first use; its frame hooks advance Normal tweens after the
// components' frame callbacks, Late tweens after the late callbacks and Fixed tweens in each fixed
// step. A new world replaces it (nothing carries over).
//
// Rules, in short:
// - A new tween does nothing inside the call that made it; its first update takes its start values,
//   fires OnStart and its time-0 callbacks, then advances by that update's delta.
// - Play (updates) fires callbacks: sequence callbacks crossed in either direction, OnUpdate once per
//   update, OnStepComplete per loop finished forwards, OnComplete when forward play reaches the end,
//   OnRewind when backward play reaches the start. Jumps (Goto, Complete, Rewind, Restart) only write
//   values and fire their own callback (Complete: OnComplete; Rewind: OnRewind).
// - A tween inside a sequence runs on the sequence's clock: its update type, unscaled flag, time
//   scale and controls are ignored, an infinite loop counts as one, its delay is kept.
// - A zero-length tween or sequence plays one loop per update, so endless zero-length loops never
//   stall a frame.
// - Forward play that completes an auto-kill tween kills it at once (OnComplete, then OnKill); after
//   Complete() it dies at its next update unless a control (Restart, PlayBackwards) moved it first.
// - A tween whose target or owner object is destroyed dies without callbacks.
// - Kill from any callback is safe: records are freed only when the outermost runtime call returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/internal/TweenRecord.h"
#include "engine/tween/internal/TweenRef.h"

namespace Engine {
class World;
}

namespace Engine::TweenInternal {

class TweenRuntime {
public:
    // Registers the frame hooks of the world's Normal, Late and Fixed tweens.
    explicit TweenRuntime(World& world);
    ~TweenRuntime();
    TweenRuntime(const TweenRuntime&) = delete;
    TweenRuntime& operator=(const TweenRuntime&) = delete;

    // The current world's runtime, made with its frame hooks on first use.
    static TweenRuntime& ForCurrentWorld();
    // The current world's runtime if one was made, else null.
    static TweenRuntime* Existing();
    // The live record of a handle in the current world, else null (a record whose target died is
    // killed silently here).
    static TweenRecord* Resolve(const TweenRef& ref);

    // A playing tweener of duration seconds (no value yet) bound to target and owner (0: none).
    TweenRecord& CreateTweener(float duration, ObjectId target, ObjectId owner);
    // A playing, empty sequence bound to owner (0: none).
    TweenRecord& CreateSequence(ObjectId owner);
    // The handle's view of a record.
    TweenRef RefOf(const TweenRecord& record) const { return {record.Index, record.Serial}; }

    // Settings that need the runtime (the others are plain fields of the record).
    void SetLoops(TweenRecord& record, int loops, LoopType type);
    void SetUpdate(TweenRecord& record, UpdateType type, bool unscaled);
    void SetCallback(TweenRecord& record, std::function<void()> TweenCallbacks::*slot,
                     std::function<void()> callback);

    // Sequence building; each throws std::logic_error for a sequence that started or is nested, or a
    // child that is nested, started or the sequence itself. Insert places the child at start (and
    // moves the join time there when moveJoinTime); the others are as Sequence documents them.
    void Insert(TweenRecord& sequence, TweenRecord& child, double start, bool moveJoinTime);
    void Append(TweenRecord& sequence, TweenRecord& child);
    void Join(TweenRecord& sequence, TweenRecord& child);
    void Prepend(TweenRecord& sequence, TweenRecord& child);
    void InsertCallback(TweenRecord& sequence, double time, std::function<void()> callback);
    void AppendInterval(TweenRecord& sequence, double seconds);
    void PrependInterval(TweenRecord& sequence, double seconds);

    // Controls of standalone records (nested ones ignore them).
    void Play(TweenRecord& record);
    void Pause(TweenRecord& record);
    void PlayForward(TweenRecord& record);
    void PlayBackwards(TweenRecord& record);
    void Restart(TweenRecord& record, bool includeDelay);
    void Rewind(TweenRecord& record, bool includeDelay);
    void Complete(TweenRecord& record);
    void Goto(TweenRecord& record, double time, bool andPlay);
    void Kill(TweenRecord& record, bool complete);

    // Every standalone record matching the filter; returns how many were affected.
    int KillWhere(const std::function<bool(const TweenRecord&)>& filter, bool complete);
    // Pauses every playing standalone record; returns how many.
    int PauseAll();
    // Resumes every paused standalone record that can play; returns how many.
    int PlayAll();
    // Live records, nested ones included.
    int LiveCount() const { return _liveCount; }

    // Advances the records of one update type by the given scaled and unscaled seconds.
    void Update(UpdateType type, float deltaTime, float unscaledDeltaTime);

    // Loops as played: -1 forever, and an endless loop inside a sequence counts as one.
    static int EffectiveLoops(const TweenRecord& record);
    // Seconds played without the delay: all loops, or the current one.
    static double Elapsed(const TweenRecord& record, bool includeLoops);
    // Seconds of one loop or of all loops (infinity when endless).
    static double TotalDuration(const TweenRecord& record, bool includeLoops);
    // Loops finished so far.
    static int CompletedLoops(const TweenRecord& record);

private:
    struct PlayGuard;
    class Scope;
    struct ListEntry {
        std::uint32_t Index;
        std::uint32_t Epoch;
    };
    static constexpr std::uint32_t ChunkSize = 128;

    TweenRecord& At(std::uint32_t index) { return _chunks[index / ChunkSize][index % ChunkSize]; }
    TweenRecord& NewRecord(RecordKind kind);
    void AddToList(TweenRecord& record);
    void RequireEditable(const TweenRecord& sequence) const;
    void AdoptChild(TweenRecord& sequence, TweenRecord& child);
    void PlaceItem(TweenRecord& sequence, SequenceItem item, bool atFront);
    static double Span(const TweenRecord& child);

    static bool TargetsAlive(const TweenRecord& record) {
        return (record.Target == 0 || ObjectRegistry::IsAlive(record.Target)) &&
               (record.Owner == 0 || ObjectRegistry::IsAlive(record.Owner));
    }
    bool CheckTargets(TweenRecord& record);
    void StartRecord(TweenRecord& record);
    void Fire(TweenRecord& record, std::function<void()> TweenCallbacks::*slot);
    void Invoke(const std::function<void()>& callback);

    void Step(TweenRecord& record, double delta);
    void StepZeroLength(TweenRecord& record, const PlayGuard& guard);
    bool AdvancePlay(TweenRecord& record, double delta, const PlayGuard& guard);
    bool FinishUpdate(TweenRecord& record, bool rendered, const PlayGuard& guard);
    void WrapForward(TweenRecord& record);
    void WrapBackward(TweenRecord& record);
    void CompleteByPlay(TweenRecord& record, const PlayGuard& guard);
    void RewoundByPlay(TweenRecord& record);

    static double LocalTime(const TweenRecord& record);
    bool Render(TweenRecord& record, bool play, const PlayGuard* guard);
    void ApplyTweener(TweenRecord& record, double progress);
    bool RenderChildren(TweenRecord& sequence, double from, double to, bool play, const PlayGuard* guard);
    bool MoveChild(TweenRecord& child, double localTime, bool play, const PlayGuard* guard);
    void RewindChildren(TweenRecord& sequence);
    void JumpToStart(TweenRecord& record);
    void JumpToEnd(TweenRecord& record);
    void JumpTo(TweenRecord& record, double time);
    bool IsAtPlayEnd(const TweenRecord& record) const;
    static bool AtStart(const TweenRecord& record);

    void KillRecord(TweenRecord& record, bool fireCallback);
    void MarkKilled(TweenRecord& record);
    void FreeRecord(TweenRecord& record);
    void Collect();

    World* _world;
    std::vector<std::unique_ptr<TweenRecord[]>> _chunks;
    std::uint32_t _recordCount = 0;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<ListEntry> _lists[4];
    std::vector<std::uint32_t> _pendingFree;
    bool _listsDirty = false;
    int _depth = 0;
    int _liveCount = 0;
};

} // namespace Engine::TweenInternal
