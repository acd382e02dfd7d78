// Posting one payload to 1, 10 and 100 listeners.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "framework/core/StaticBus.h"

namespace {

// Measures one StaticBus post as the number of subscribed listeners grows. Each listener adds the
// payload's value to its own sum, which keeps the handler small and its work visible to the
// compiler.
struct BenchPayload : VxFramework::IEvent {
    int Value = 0;
};

struct BenchListener {
    long Sum = 0;
    void OnPayload(const BenchPayload* payload) { benchmark::DoNotOptimize(Sum += payload->Value); }
};

void BM_StaticBusPost(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    Engine::World world;
    // Sized in full before subscribing, because the bus is given each element's address and
    // growing the vector would move them.
    std::vector<BenchListener> listeners(static_cast<std::size_t>(state.range(0)));
    for (BenchListener& listener : listeners) {
        VxFramework::StaticBus<BenchPayload>::Subscribe<&BenchListener::OnPayload>(&listener);
    }
    BenchPayload payload;
    payload.Value = 1;
    for (auto _ : state) {
        VxFramework::StaticBus<BenchPayload>::Post(payload);
    }
    // Counts deliveries, not posts: one post to 100 listeners is 100 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StaticBusPost)->Arg(1)->Arg(10)->Arg(100);

} // namespace
