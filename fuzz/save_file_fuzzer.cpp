// Feeds arbitrary bytes to the save-file reader through a block that holds every member kind the
// game's blocks use. The reader must fail only with SerializationError, never crash, hang or allocate
// beyond what the input can hold; whatever it accepts must write and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/data/DataSerializer.h"
#include "framework/data/DataValue.h"
#include "framework/data/OrderedDictionary.h"
#include "framework/data/SerializationError.h"

namespace {

using VxFramework::DataValue;
using VxFramework::OrderedDictionary;

enum class Kind : std::int32_t { Free = 0, Coin = 1, Ads = 2 };

struct Progress {
    bool IsUnlocked = false;
    float FinishDuration = 0.0f;
    float FinishDurationBest = std::numeric_limits<float>::infinity();
    std::int32_t ActionCount = 0;

    template <class Archive>
    void Members(Archive& archive) {
        archive(IsUnlocked, FinishDuration, FinishDurationBest, ActionCount);
    }
};

// Can contain itself, so the depth bound is exercised.
struct Node {
    std::optional<std::string> Name;
    std::unique_ptr<Node> Next;

    template <class Archive>
    void Members(Archive& archive) {
        archive(Name, Next);
    }
};

struct FuzzBlock {
    static constexpr const char* FullTypeName = "Fuzz.FuzzBlock";
    std::optional<std::string> Title = "OFF";
    std::optional<OrderedDictionary<std::int32_t, std::unique_ptr<Progress>>> Maps;
    std::int32_t Index = 0;
    std::optional<OrderedDictionary<std::string, std::shared_ptr<Progress>>> Items;
    std::optional<OrderedDictionary<Kind, std::unique_ptr<DataValue<int>>>> Wallet;
    std::unique_ptr<DataValue<bool>> Vibration = std::make_unique<DataValue<bool>>(true);
    std::unique_ptr<DataValue<float>> Volume = std::make_unique<DataValue<float>>(1.0f);
    std::optional<Progress> Best;
    std::unique_ptr<Node> Chain;
    std::optional<std::vector<std::string>> Tags;
    std::vector<float> Samples;

    template <class Archive>
    void Members(Archive& archive) {
        archive(Title, Maps, Index, Items, Wallet, Vibration, Volume, Best, Chain, Tags, Samples);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<FuzzBlock> block;
    try {
        block =
            VxFramework::DataSerializer::Deserialize<FuzzBlock>(std::span<const std::uint8_t>(data, size));
    } catch (const VxFramework::SerializationError&) {
        return 0;
    }
    // The first write normalises (UTF-16 strings, short records, bool bytes); from then on it is stable.
    const std::vector<std::uint8_t> written = VxFramework::DataSerializer::Serialize(block);
    const std::vector<std::uint8_t> rewritten =
        VxFramework::DataSerializer::Serialize(VxFramework::DataSerializer::Deserialize<FuzzBlock>(written));
    if (written != rewritten) {
        __builtin_trap();
    }
    return 0;
}
