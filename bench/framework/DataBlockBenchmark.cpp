// Saving and loading a block of 100 dictionary entries, in memory and through the file store. The
// ratio benchmarks set the format against copying the same bytes, and the atomic, durable save
// against a plain stream write, alternating in one run.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/log/Log.h"
#include "framework/data/DataFileHandler.h"
#include "framework/data/DataSerializer.h"
#include "framework/data/DataValue.h"
#include "framework/data/OrderedDictionary.h"

namespace {

// Measures how fast a block of achievements is turned into bytes and back, and how fast it is
// saved to and loaded from disk. MakeBlock builds the same contents for each benchmark, so their
// figures describe the same data. The in-memory benchmarks call DataSerializer directly, while the
// file benchmarks go through DataFileHandler inside a TempFolder that lives as long as the
// benchmark function. The two ratio benchmarks take three clock readings per iteration and add up
// each side's share before dividing.
struct Achievement {
    bool IsClaimed = false;
    std::int32_t Progress = 0;
    bool IsCompleted = false;

    // The archive type is a template parameter, so a single field list can serve different
    // archives. A field left out here is not handed to any of them.
    template <class Archive>
    void Members(Archive& archive) {
        archive(IsClaimed, Progress, IsCompleted);
    }
};

struct AchievementBlock {
    std::optional<VxFramework::OrderedDictionary<std::string, std::unique_ptr<Achievement>>> Datas;
    std::unique_ptr<VxFramework::DataValue<int>> Coins = std::make_unique<VxFramework::DataValue<int>>(0);

    template <class Archive>
    void Members(Archive& archive) {
        archive(Datas, Coins);
    }
};

// Deterministic on purpose: no random values, so each run handles identical data. The block holds
// unique_ptr members and cannot be copied, only moved.
AchievementBlock MakeBlock() {
    AchievementBlock block;
    // Datas starts as an empty optional, so the dictionary has to be created before the first Add.
    block.Datas.emplace();
    for (int i = 0; i < 100; ++i) {
        auto achievement = std::make_unique<Achievement>();
        // Entry 8 is "Achievement_8" with Progress 24 and IsCompleted true, since 8 % 4 is 0;
        // entry 9 has Progress 27 and is not completed. IsClaimed stays false throughout.
        achievement->Progress = i * 3;
        achievement->IsCompleted = i % 4 == 0;
        block.Datas->Add("Achievement_" + std::to_string(i), std::move(achievement));
    }
    return block;
}

// A private folder for the file benchmarks, removed afterwards.
struct TempFolder {
    TempFolder() {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal. Path then takes its own copy of the finished name.
        char pattern[] = "/tmp/data_block_bench_XXXXXX";
        Path = ::mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(Path); }
    std::filesystem::path Path;
};

void BM_SerializeInMemory(benchmark::State& state) {
    const AchievementBlock block = MakeBlock();
    for (auto _ : state) {
        // Handing over the result keeps the compiler from discarding the call. The returned bytes
        // are freed within the iteration, so that cost is included.
        benchmark::DoNotOptimize(VxFramework::DataSerializer::Serialize(block));
    }
}
BENCHMARK(BM_SerializeInMemory);

void BM_DeserializeInMemory(benchmark::State& state) {
    // Serialized once ahead of the loop, so only the reading is timed.
    const std::vector<std::uint8_t> bytes = VxFramework::DataSerializer::Serialize(MakeBlock());
    for (auto _ : state) {
        benchmark::DoNotOptimize(VxFramework::DataSerializer::Deserialize<AchievementBlock>(bytes));
    }
    // Throughput is measured in encoded bytes, not in the size of the objects in memory.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DeserializeInMemory);

// Serialize plus deserialize against copying the same bytes, alternating in one run.
void BM_InMemoryRatio(benchmark::State& state) {
    const AchievementBlock block = MakeBlock();
    const std::vector<std::uint8_t> bytes = VxFramework::DataSerializer::Serialize(block);
    using Clock = std::chrono::steady_clock;
    Clock::duration format{};
    Clock::duration copy{};
    for (auto _ : state) {
        const auto start = Clock::now();
        // The temporary bytes and the loaded block are both destroyed when this statement ends,
        // before the next clock reading, so releasing them counts towards the format.
        benchmark::DoNotOptimize(VxFramework::DataSerializer::Deserialize<AchievementBlock>(
            VxFramework::DataSerializer::Serialize(block)));
        const auto middle = Clock::now();
        // Builds a new vector each time, so the baseline pays for an allocation as well as for the
        // copying.
        std::vector<std::uint8_t> copied = bytes;
        benchmark::DoNotOptimize(copied.data());
        const auto end = Clock::now();
        format += middle - start;
        copy += end - middle;
    }
    // Both sums cover the same iterations, so no division by the count is needed: 30 ms against 2
    // ms gives 15.
    state.counters["format_over_copy"] =
        std::chrono::duration<double>(format).count() / std::chrono::duration<double>(copy).count();
}
BENCHMARK(BM_InMemoryRatio);

void BM_SaveToFile(benchmark::State& state) {
    // Keeps log lines from being echoed to standard error while the saves are timed.
    Engine::Log::SetEchoToStandardError(false);
    const TempFolder folder;
    const AchievementBlock block = MakeBlock();
    // Nothing here creates the VxFramework subfolder, so this benchmark also depends on Save
    // making missing directories.
    const std::filesystem::path file = folder.Path / "VxFramework" / "Bench.AchievementBlock";
    for (auto _ : state) {
        if (!VxFramework::DataFileHandler::Save(block, file)) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop. The
            // folder is still removed on return.
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

// The atomic, durable save against a plain stream write of the same bytes, alternating in one run.
void BM_SaveRatio(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    const TempFolder folder;
    const AchievementBlock block = MakeBlock();
    // Prepared before timing, so the plain side measures only opening, writing and closing the
    // file.
    const std::vector<std::uint8_t> bytes = VxFramework::DataSerializer::Serialize(block);
    const std::filesystem::path file = folder.Path / "Bench.AchievementBlock";
    const std::filesystem::path plain = folder.Path / "plain";
    using Clock = std::chrono::steady_clock;
    Clock::duration atomic{};
    Clock::duration stream{};
    for (auto _ : state) {
        const auto start = Clock::now();
        VxFramework::DataFileHandler::Save(block, file);
        const auto middle = Clock::now();
        {
            // The inner scope closes the stream before the last clock reading, so flushing its
            // buffer to the system is part of the measured time.
            std::ofstream output(plain, std::ios::binary | std::ios::trunc);
            output.write(reinterpret_cast<const char*>(bytes.data()),
                         static_cast<std::streamsize>(bytes.size()));
        }
        const auto end = Clock::now();
        atomic += middle - start;
        stream += end - middle;
    }
    state.counters["atomic_over_plain"] =
        std::chrono::duration<double>(atomic).count() / std::chrono::duration<double>(stream).count();
}
BENCHMARK(BM_SaveRatio)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFile(benchmark::State& state) {
    Engine::Log::SetEchoToStandardError(false);
    const TempFolder folder;
    const std::filesystem::path file = folder.Path / "Bench.AchievementBlock";
    // Writes the file once, outside the timed loop; each iteration then loads that same file
    // again.
    VxFramework::DataFileHandler::Save(MakeBlock(), file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(VxFramework::DataFileHandler::Load<AchievementBlock>(file));
    }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

} // namespace
