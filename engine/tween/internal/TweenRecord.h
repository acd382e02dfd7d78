#pragma once
// One tween or sequence as the runtime stores it. Records live in fixed chunks that never move, so a
// record stays where it is while its own callbacks run; a killed record is freed only once no runtime
// call is on the stack.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/UpdateType.h"
#include "engine/tween/internal/TweenValue.h"

namespace Engine::TweenInternal {

inline constexpr std::uint32_t NoRecord = std::numeric_limits<std::uint32_t>::max();

enum class RecordKind : std::uint8_t { Tweener, Sequence };

// Shared so that a callback being run survives its record being killed or the slot being replaced.
struct TweenCallbacks {
    std::function<void()> Start;
    std::function<void()> Play;
    std::function<void()> Update;
    std::function<void()> StepComplete;
    std::function<void()> Complete;
    std::function<void()> Kill;
    std::function<void()> Rewind;
};

// A child tween (Child set) or a callback (Child == NoRecord) placed on a sequence's timeline.
struct SequenceItem {
    double Start = 0.0;
    double Span = 0.0;
    std::uint32_t Child = NoRecord;
    std::function<void()> Callback;
};

// Laid out for the update loop: the first two cache lines hold everything a playing tween reads each
// frame and the value's storage follows them; the rest (sequence data, ids) comes last.
struct alignas(64) TweenRecord {
    TweenRecord() = default;
    TweenRecord(const TweenRecord&) = delete;
    TweenRecord& operator=(const TweenRecord&) = delete;
    ~TweenRecord() { DestroyValue(); }

    // Identity: 0 while the slot is free.
    std::uint64_t Serial = 0;
    ObjectId Target = 0;
    ObjectId Owner = 0;
    // Tweeners: the value, built in ValueStorage when it fits.
    ITweenValue* Value = nullptr;
    // One loop, in seconds (a sequence: the end of its last item).
    double Duration = 0.0;
    // Position inside the current loop (0..Duration). At a loop's end Position == Duration and
    // LoopIndex is still that loop. A zero-length record counts finished loops in LoopIndex.
    double Position = 0.0;
    // 1 / Duration for tweeners (0 when zero-length), set once at creation.
    double InverseDuration = 0.0;
    // Seconds of delay still to wait before the next start (the full delay is Delay, further down).
    double DelayRemaining = 0.0;

    // Changes whenever the record enters an update list; older list entries are stale.
    std::uint32_t ListEpoch = 0;
    // Changes on every control call, so a running update notices that a callback took over.
    std::uint32_t Version = 0;
    std::uint32_t Parent = NoRecord;
    // -1: forever.
    int Loops = 1;
    int LoopIndex = 0;
    float TimeScale = 1.0f;
    float EaseParameter = Easing::UseDefault;
    float EasePeriod = Easing::UseDefault;
    RecordKind Kind = RecordKind::Tweener;
    UpdateType Update = UpdateType::Normal;
    LoopType Loop = LoopType::Restart;
    Ease EaseType = Ease::Linear;
    bool Unscaled = false;
    bool AutoKill = true;
    bool Playing = true;
    bool PlayPending = true;
    bool Backwards = false;
    bool Started = false;
    bool Complete = false;
    bool Killed = false;
    // A sequence at the start of a forward loop: its callbacks at time 0 are still due.
    bool Fresh = true;
    bool ValueInline = false;
    std::shared_ptr<TweenCallbacks> Callbacks;

    // Tweeners: the value, built here when it fits; right after the hot lines, as it is read as often.
    static constexpr std::size_t InlineValueSize = 176;
    alignas(64) std::byte ValueStorage[InlineValueSize];

    std::uint32_t Index = 0;
    std::int64_t Id = 0;
    double Delay = 0.0;
    // Read only when EaseType is Custom.
    std::shared_ptr<const AnimationCurve> Curve;

    // Sequences.
    std::vector<SequenceItem> Items;
    double JoinTime = 0.0;
    // The sequence-local time of the last render.
    double SequenceTime = 0.0;

    template <class V, class... Args>
    V& EmplaceValue(Args&&... args) {
        DestroyValue();
        if constexpr (sizeof(V) <= InlineValueSize && alignof(V) <= 64) {
            V* value = new (ValueStorage) V(std::forward<Args>(args)...);
            Value = value;
            ValueInline = true;
            return *value;
        } else {
            V* value = new V(std::forward<Args>(args)...);
            Value = value;
            ValueInline = false;
            return *value;
        }
    }

    void DestroyValue() {
        if (Value == nullptr) {
            return;
        }
        if (ValueInline) {
            Value->~ITweenValue();
        } else {
            delete Value;
        }
        Value = nullptr;
    }
};

} // namespace Engine::TweenInternal
