// Per-frame cost of updating N live float tweens (OutQuad, looping, each writing its value), ours
// against the tweeny library on the same work in the same run. BM_TweenSpeedRatio reports
// tweeny_over_engine: above 1 means ours is faster.
#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/VirtualTweens.h"

namespace {

// Runs the same looping tweens through the engine and through tweeny and measures what a frame
// costs. EngineTweens and TweenyTweens have the same shape: a constructor that builds the tweens
// and runs one frame, Frame to advance them, and Values to expose what they wrote. RunFrames
// relies on that shape to time one side alone, while BM_TweenSpeedRatio holds both sides and times
// them in turn.
constexpr float FrameSeconds = 1.0f / 60.0f;
// Kept as an integer because tweeny's step reads an integer as milliseconds but a float as a
// fraction of the whole duration.
constexpr std::int32_t FrameMilliseconds = 16;

// Durations of 1.000 to 1.006 s so the tweens do not all wrap in the same frame.
float DurationSeconds(int index) {
    // Index 9 gives 9 % 7 = 2, so 1.002 s; index 7 is back at 1.000 s.
    return 1.0f + static_cast<float>(index % 7) / 1000.0f;
}

class EngineTweens {
public:
    explicit EngineTweens(int count) : _values(static_cast<std::size_t>(count), 0.0f) {
        Engine::Log::SetEchoToStandardError(false);
        Engine::SceneObject& owner = _world.CreateObject("Tween owner");
        for (int i = 0; i < count; ++i) {
            // The tween's setter keeps this raw address, so _values must keep the size it got in
            // the initializer list; growing it would leave the setters writing to freed memory.
            float* value = &_values[static_cast<std::size_t>(i)];
            // The Manual update type ties these tweens to the ManualUpdate call in Frame; _world
            // is never stepped here, it only holds the owner object.
            Engine::VirtualTweens::Float(owner, 0.0f, 1.0f, DurationSeconds(i),
                                         [value](float v) { *value = v; })
                .SetEase(Engine::Ease::OutQuad)
                .SetLoops(-1)
                .SetUpdate(Engine::UpdateType::Manual);
        }
        // Spends the first update during construction, so any one-time work it does stays out of
        // the timed frames.
        Frame();
    }
    void Frame() { Engine::TweenManager::ManualUpdate(FrameSeconds); }
    float* Values() { return _values.data(); }

private:
    Engine::World _world;
    std::vector<float> _values;
};

class TweenyTweens {
public:
    explicit TweenyTweens(int count) : _values(static_cast<std::size_t>(count), 0.0f) {
        _tweens.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Adding 0.5 rounds to the nearest millisecond. Without it, a float product just below
            // 1003 would be cut to 1002 and the two sides would run different durations.
            const auto milliseconds = static_cast<std::uint32_t>(DurationSeconds(i) * 1000.0f + 0.5f);
            _tweens.push_back(
                tweeny::from(0.0f).to(1.0f).during(milliseconds).via(tweeny::easing::quadraticOut));
        }
        Frame();
    }
    void Frame() {
        for (std::size_t i = 0; i < _tweens.size(); ++i) {
            tweeny::tween<float>& tween = _tweens[i];
            // Loop forever, as the engine's tweens do.
            if (tween.progress() >= 1.0f) {
                // The check comes before the step, so the frame that reaches the end still writes
                // the end value. A 1000 ms tween stands at 992 ms after 62 steps, ends on the
                // 63rd, and on the 64th restarts and writes its value at 16 ms. The true argument
                // suppresses tweeny's callbacks during the jump.
                tween.seek(0.0f, true);
            }
            _values[i] = tween.step(FrameMilliseconds);
        }
    }
    float* Values() { return _values.data(); }

private:
    std::vector<tweeny::tween<float>> _tweens;
    std::vector<float> _values;
};

// Tweens must be constructible from an int count and offer Frame and Values. Construction happens
// before the loop and is not timed.
template <class Tweens>
void RunFrames(benchmark::State& state) {
    Tweens tweens(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tweens.Frame();
        // Lets the buffer's address escape, so that the ClobberMemory below forces the compiler to
        // treat the values written this frame as read. Without the pair it could drop the writes.
        benchmark::DoNotOptimize(tweens.Values());
        benchmark::ClobberMemory();
    }
    // Counts single tween updates: 1000 iterations with 500 tweens report 500000 items, which
    // makes rates comparable across the sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EngineTweenFrame(benchmark::State& state) {
    RunFrames<EngineTweens>(state);
}
BENCHMARK(BM_EngineTweenFrame)->Arg(100)->Arg(500)->Arg(1000);

void BM_TweenyTweenFrame(benchmark::State& state) {
    RunFrames<TweenyTweens>(state);
}
BENCHMARK(BM_TweenyTweenFrame)->Arg(100)->Arg(500)->Arg(1000);

// Both sides in one measurement, alternating blocks of frames, so the ratio comes from one run.
void BM_TweenSpeedRatio(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Timing whole blocks spreads the cost of the clock reads over 50 frames.
    constexpr int FramesPerBlock = 50;
    EngineTweens engine(count);
    TweenyTweens tweeny(count);
    using Clock = std::chrono::steady_clock;
    Clock::duration engineTime{};
    Clock::duration tweenyTime{};
    for (auto _ : state) {
        const auto engineStart = Clock::now();
        for (int frame = 0; frame < FramesPerBlock; ++frame) {
            engine.Frame();
            benchmark::DoNotOptimize(engine.Values());
            benchmark::ClobberMemory();
        }
        // One reading closes the engine's block and opens tweeny's, so no time falls between them.
        const auto tweenyStart = Clock::now();
        for (int frame = 0; frame < FramesPerBlock; ++frame) {
            tweeny.Frame();
            benchmark::DoNotOptimize(tweeny.Values());
            benchmark::ClobberMemory();
        }
        const auto end = Clock::now();
        engineTime += tweenyStart - engineStart;
        tweenyTime += end - tweenyStart;
    }
    // Updates done by each side, not by both together: one iteration with 100 tweens is 50 * 100 =
    // 5000. Converting to double first keeps the product out of integer arithmetic.
    const double updates = static_cast<double>(state.iterations()) * FramesPerBlock * count;
    const double engineNs = std::chrono::duration<double, std::nano>(engineTime).count();
    const double tweenyNs = std::chrono::duration<double, std::nano>(tweenyTime).count();
    state.counters["engine_ns_per_tween"] = engineNs / updates;
    state.counters["tweeny_ns_per_tween"] = tweenyNs / updates;
    // 2 ms for the engine against 3 ms for tweeny gives 1.5. Zero stands for no measured engine
    // time and avoids dividing by it.
    state.counters["tweeny_over_engine"] = engineNs > 0.0 ? tweenyNs / engineNs : 0.0;
}
BENCHMARK(BM_TweenSpeedRatio)->Arg(100)->Arg(500)->Arg(1000);

} // namespace
