#pragma once
// What user code holds of a tween or sequence: a small value that names it without owning it (the
// world's tween runtime owns every tween). Once the tween is dead (killed, completed with auto-kill,
// its target or owner destroyed, or its world gone) every control is a no-op and every query gives
// the "dead" answer, so a stored handle never dangles.
//
// Controls of a tween inside a sequence are ignored: the sequence drives it. Timing controls jump:
// Goto, Complete, Rewind and Restart write values at once and fire only their own callback.
#include <cstdint>
#include <functional>

#include "engine/tween/LoopType.h"
#include "engine/tween/UpdateType.h"
#include "engine/tween/internal/TweenRef.h"

namespace Engine {

class Object;

class TweenHandle {
public:
    // An empty handle: inactive, every call a no-op.
    TweenHandle() = default;
    // Made by the tween factories.
    explicit TweenHandle(TweenInternal::TweenRef ref) : _ref(ref) {}

    // Resumes in the current direction (after any remaining delay); nothing at the end it plays toward.
    void Play() const;
    // Stops advancing; values stay as they are.
    void Pause() const;
    // Play when paused, Pause when playing.
    void TogglePause() const;
    // Back to the start (written at once) and playing forwards; the delay runs again if includeDelay.
    void Restart(bool includeDelay = true) const;
    // Jumps to the end of the last loop and fires OnComplete; an auto-kill tween then dies at its next
    // update unless restarted or played back first. No effect on endless loops or a completed tween.
    void Complete() const;
    // Back to the start (written at once), paused; fires OnRewind if it had started.
    void Rewind(bool includeDelay = true) const;
    // Plays forwards from where it is; nothing once complete.
    void PlayForward() const;
    // Plays backwards towards the start, where OnRewind fires; nothing at the start.
    void PlayBackwards() const;
    // Jumps to seconds into the tween, loops included, skipping the delay; then plays or pauses.
    void Goto(float time, bool andPlay = false) const;
    // Kills it now, firing OnKill; with complete it completes first (OnComplete).
    void Kill(bool complete = false) const;

    // Alive: not killed, not auto-killed, target and owner alive.
    bool IsActive() const;
    // Alive and advancing (delays included).
    bool IsPlaying() const;
    // At the end of its last loop (never for endless loops).
    bool IsComplete() const;
    bool IsBackwards() const;
    // Seconds played, without the delay; all loops or the current one.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop, or of all loops (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    // Loops finished so far.
    int CompletedLoops() const;
    // The id given with SetId (0 when none or dead).
    std::int64_t Id() const;

    // The tween's identity inside the runtime.
    const TweenInternal::TweenRef& GetRef() const { return _ref; }
    // Same tween (two empty handles are equal).
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._ref == b._ref; }

protected:
    void SetLoopsOf(int loops, LoopType type) const;
    void SetDelayOf(float seconds) const;
    void SetUpdateOf(UpdateType type, bool unscaled) const;
    void SetUnscaledOf(bool unscaled) const;
    void SetAutoKillOf(bool autoKill) const;
    void SetTimeScaleOf(float scale) const;
    void SetIdOf(std::int64_t id) const;
    void SetOwnerOf(const Object& owner) const;
    enum class CallbackSlot { Start, Play, Update, StepComplete, Complete, Kill, Rewind };
    void SetCallbackOf(CallbackSlot slot, std::function<void()> callback) const;

private:
    TweenInternal::TweenRef _ref;
};

// The settings every tween and sequence shares, chainable: each returns the handle it was called on.
// Settings of a tween inside a sequence that concern its clock (loops, delay, update, auto-kill, time
// scale) are ignored.
template <class Self>
class BasicTween : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // Number of loops (0 and 1 play once; -1 loops forever) and how each loop starts.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const {
        SetLoopsOf(loops, type);
        return Me();
    }
    // Seconds to wait before the first start (and again on Restart or Rewind with the delay).
    Self SetDelay(float seconds) const {
        SetDelayOf(seconds);
        return Me();
    }
    // The clock that advances it; unscaled ignores the time scale.
    Self SetUpdate(UpdateType type, bool unscaled = false) const {
        SetUpdateOf(type, unscaled);
        return Me();
    }
    // Runs on unscaled time (it keeps going at time scale 0), keeping its update type.
    Self SetUnscaled(bool unscaled = true) const {
        SetUnscaledOf(unscaled);
        return Me();
    }
    // Killed when forward play completes (the default), or kept for replays.
    Self SetAutoKill(bool autoKill = true) const {
        SetAutoKillOf(autoKill);
        return Me();
    }
    // Multiplies the clock's delta (negative counts as 0).
    Self SetTimeScale(float scale) const {
        SetTimeScaleOf(scale);
        return Me();
    }
    // An id for TweenManager::Kill(id).
    Self SetId(std::int64_t id) const {
        SetIdOf(id);
        return Me();
    }
    // Ties its life to the object: it dies, without callbacks, when the object is destroyed.
    Self SetOwner(const Object& owner) const {
        SetOwnerOf(owner);
        return Me();
    }

    // Each callback replaces the previous one of its kind. OnStart: the first render (after the delay).
    Self OnStart(std::function<void()> callback) const {
        return Set(CallbackSlot::Start, std::move(callback));
    }
    // Each time it starts playing: the first time and after every pause (after the delay).
    Self OnPlay(std::function<void()> callback) const { return Set(CallbackSlot::Play, std::move(callback)); }
    // Once per update that moved it.
    Self OnUpdate(std::function<void()> callback) const {
        return Set(CallbackSlot::Update, std::move(callback));
    }
    // Each loop finished by forward play.
    Self OnStepComplete(std::function<void()> callback) const {
        return Set(CallbackSlot::StepComplete, std::move(callback));
    }
    // Forward play reached the end (or Complete was called).
    Self OnComplete(std::function<void()> callback) const {
        return Set(CallbackSlot::Complete, std::move(callback));
    }
    // Killed by Kill, auto-kill or a kill-all (not when its target or owner was destroyed).
    Self OnKill(std::function<void()> callback) const { return Set(CallbackSlot::Kill, std::move(callback)); }
    // Backward play reached the start, or Rewind was called.
    Self OnRewind(std::function<void()> callback) const {
        return Set(CallbackSlot::Rewind, std::move(callback));
    }

private:
    Self Me() const { return Self(GetRef()); }
    Self Set(CallbackSlot slot, std::function<void()> callback) const {
        SetCallbackOf(slot, std::move(callback));
        return Me();
    }
};

} // namespace Engine
