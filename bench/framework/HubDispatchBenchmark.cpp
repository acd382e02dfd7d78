// Hub dispatch against a plain loop of virtual calls over the same objects.
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "framework/core/ScriptCallback.h"

namespace {

// Compares raising the hub's EventFrame with calling each script's Tick directly. HubScene
// prepares the callback hub, creates the scripts and steps the world once before any timing
// starts. The benchmarks then time one route alone or, in BM_HubDispatchRatio, both in turn on the
// same scripts.
class CountingScript final : public VxFramework::ScriptBase {
    ENGINE_OBJECT_TYPE(CountingScript, "Bench.CountingScript", VxFramework::ScriptBase)
public:
    long Count = 0;
    // Tick is protected, so the plain loop needs this public way in to run the same body.
    void TickDirect() { Tick(); }

protected:
    // Makes the increment observable, so the compiler cannot fold the loop's work away.
    void Tick() override { benchmark::DoNotOptimize(++Count); }
};

struct HubScene {
    explicit HubScene(int scripts) {
        Engine::Log::SetEchoToStandardError(false);
        // Comes before any script is created; the benchmarks later dereference Instance() without
        // a null check.
        VxFramework::ScriptCallback::SafeInstance();
        for (int i = 0; i < scripts; ++i) {
            // Stores the component's address without owning it; the pointers are valid only while
            // World keeps the objects.
            Scripts.push_back(&World.CreateObject("Script").AddComponent<CountingScript>());
        }
        World.Step(1.0f / 60.0f);
    }
    Engine::World World;
    std::vector<CountingScript*> Scripts;
};

void BM_HubDispatch(benchmark::State& state) {
    HubScene scene(static_cast<int>(state.range(0)));
    // Looked up once outside the loop, so only Raise is timed.
    auto& frame = VxFramework::ScriptCallback::Instance()->EventFrame;
    for (auto _ : state) {
        frame.Raise();
    }
    // One item is one script in one frame: 3 raises over 10000 scripts count as 30000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HubDispatch)->Arg(10000);

void BM_PlainVirtualLoop(benchmark::State& state) {
    HubScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (CountingScript* script : scene.Scripts) {
            script->TickDirect();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000);

// Both loops in one run, alternating, so the printed ratio compares like with like.
void BM_HubDispatchRatio(benchmark::State& state) {
    HubScene scene(static_cast<int>(state.range(0)));
    auto& frame = VxFramework::ScriptCallback::Instance()->EventFrame;
    using Clock = std::chrono::steady_clock;
    Clock::duration hub{};
    Clock::duration plain{};
    for (auto _ : state) {
        const auto start = Clock::now();
        frame.Raise();
        const auto middle = Clock::now();
        for (CountingScript* script : scene.Scripts) {
            script->TickDirect();
        }
        const auto end = Clock::now();
        hub += middle - start;
        plain += end - middle;
    }
    // 60 ms for the hub against 40 ms for the plain loop gives 1.5, so values above 1 are the
    // hub's overhead.
    state.counters["hub_over_plain"] =
        std::chrono::duration<double>(hub).count() / std::chrono::duration<double>(plain).count();
}
BENCHMARK(BM_HubDispatchRatio)->Arg(10000);

} // namespace
