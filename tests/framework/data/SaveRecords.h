#pragma once
// Records shaped like the game's data blocks (every member kind they use), and hex helpers for
// byte-exact expectations.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/DataValue.h"
#include "framework/data/OrderedDictionary.h"

namespace SaveRecords {

enum class Currency : std::int32_t { Free = 0, Coin = 1, Ads = 2 };

// Progress of one map: fixed-size members only, one of them defaulting to +infinity.
struct MapProgress {
    static constexpr const char* FullTypeName = "Tests.MapProgress";
    bool IsUnlocked = false;
    float FinishDuration = 0.0f;
    float FinishDurationBest = std::numeric_limits<float>::infinity();
    std::int32_t ActionCount = 0;

    template <class Archive>
    void Members(Archive& archive) {
        archive(IsUnlocked, FinishDuration, FinishDurationBest, ActionCount);
    }
};

// int32 -> record dictionary before a plain member.
struct MapProgressTable {
    static constexpr const char* FullTypeName = "Tests.MapProgressTable";
    std::optional<VxFramework::OrderedDictionary<std::int32_t, std::unique_ptr<MapProgress>>> Datas;
    std::int32_t Index = 0;

    template <class Archive>
    void Members(Archive& archive) {
        archive(Datas, Index);
    }
};

struct Stock {
    static constexpr const char* FullTypeName = "Tests.Stock";
    std::int32_t Count = 0;

    template <class Archive>
    void Members(Archive& archive) {
        archive(Count);
    }
};

// string -> record dictionary.
struct StockTable {
    static constexpr const char* FullTypeName = "Tests.StockTable";
    std::optional<VxFramework::OrderedDictionary<std::string, std::unique_ptr<Stock>>> Datas;

    template <class Archive>
    void Members(Archive& archive) {
        archive(Datas);
    }
};

// enum -> DataValue<int> dictionary.
struct Wallet {
    static constexpr const char* FullTypeName = "Tests.Wallet";
    std::optional<VxFramework::OrderedDictionary<Currency, std::unique_ptr<VxFramework::DataValue<int>>>>
        Datas;

    template <class Archive>
    void Members(Archive& archive) {
        archive(Datas);
    }
};

// Four nullable strings with constructor defaults.
struct ModuleStates {
    static constexpr const char* FullTypeName = "Tests.ModuleStates";
    std::optional<std::string> A = "OFF";
    std::optional<std::string> B = "OFF";
    std::optional<std::string> C = "OFF";
    std::optional<std::string> D = "OFF";

    template <class Archive>
    void Members(Archive& archive) {
        archive(A, B, C, D);
    }
};

// Nullable observable values of each kind, with a private member list.
class Settings {
public:
    static constexpr const char* FullTypeName = "Tests.Settings";
    std::unique_ptr<VxFramework::DataValue<float>> SoundVolume =
        std::make_unique<VxFramework::DataValue<float>>(1.0f);
    std::unique_ptr<VxFramework::DataValue<float>> MusicVolume =
        std::make_unique<VxFramework::DataValue<float>>(1.0f);
    std::unique_ptr<VxFramework::DataValue<bool>> Vibration =
        std::make_unique<VxFramework::DataValue<bool>>(true);
    std::unique_ptr<VxFramework::DataValue<float>> Sensitivity =
        std::make_unique<VxFramework::DataValue<float>>(1.0f);

private:
    friend class VxFramework::DataAccess;
    template <class Archive>
    void Members(Archive& archive) {
        archive(SoundVolume, MusicVolume, Vibration, Sensitivity);
    }
};

// One string; the reading-rule tests put string forms through it.
struct Label {
    static constexpr const char* FullTypeName = "Tests.Label";
    std::optional<std::string> Text;

    template <class Archive>
    void Members(Archive& archive) {
        archive(Text);
    }
};

// A record that can contain itself, to show that nesting depth from input is bounded.
struct Chain {
    static constexpr const char* FullTypeName = "Tests.Chain";
    std::unique_ptr<Chain> Next;

    template <class Archive>
    void Members(Archive& archive) {
        archive(Next);
    }
};

// "02 0A000000" -> bytes; spaces are ignored.
inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    int high = -1;
    for (const char c : text) {
        if (c == ' ') {
            continue;
        }
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            throw std::invalid_argument("not a hex digit");
        }
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) {
        throw std::invalid_argument("odd number of hex digits");
    }
    return bytes;
}

// Bytes -> "02 0A 00 ..." for readable failure output.
inline std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char s_digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += s_digits[byte >> 4];
        text += s_digits[byte & 0xF];
    }
    return text;
}

} // namespace SaveRecords
