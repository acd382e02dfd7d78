#pragma once
// A timeline of tweens, callbacks and intervals that plays as one tween (see TweenHandle for
// lifetime and controls). Build it before its first update: a sequence that has started, or sits
// inside another, cannot change (std::logic_error), nor can a tween be added that has started or is
// already in a sequence.
//
// Tweens inside run on the sequence's clock: their update type, unscaled flag, time scale and
// controls are ignored and an endless inner loop counts as one; their delay and loops are kept and
// are part of the time they take; they die with the sequence (without OnKill), and one whose target
// is destroyed is skipped while the sequence goes on. Callbacks fire when play crosses their time, in
// either direction (time-0 callbacks at the first update); jumps do not fire them. Its timeline is
// linear (no ease).
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

class Object;

class Sequence : public BasicTween<Sequence> {
public:
    using BasicTween::BasicTween;

    // An empty sequence in the current world; it plays once it has an update.
    static Sequence Create();
    // An empty sequence that dies, without callbacks, when the owner is destroyed.
    static Sequence Create(const Object& owner);

    // Adds the tween at the end. A dead handle is logged and adds nothing.
    Sequence Append(const TweenHandle& tween) const;
    // Starts the tween together with the last one appended, inserted or prepended (at 0 before any).
    Sequence Join(const TweenHandle& tween) const;
    // Starts the tween at seconds into the sequence; later joins start with it.
    Sequence Insert(float time, const TweenHandle& tween) const;
    // Adds the tween at the start, moving everything else later by its length.
    Sequence Prepend(const TweenHandle& tween) const;
    // A callback at the current end.
    Sequence AppendCallback(std::function<void()> callback) const;
    // A callback at seconds into the sequence (the sequence grows to reach it).
    Sequence InsertCallback(float time, std::function<void()> callback) const;
    // Empty time at the end.
    Sequence AppendInterval(float seconds) const;
    // Empty time at the start, moving everything later.
    Sequence PrependInterval(float seconds) const;

    // The same sequence as a plain tween handle.
    operator Tween() const { return Tween(GetRef()); }
};

} // namespace Engine
