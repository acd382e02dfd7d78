/*
 * Fixes the binary save format by comparing DataSerializer's output with exact bytes, and checks
 * how the reader treats short, damaged and foreign input. Tables of cases pair a name with hex
 * text, which helpers turn into bytes. Valid cases are written, compared, then read and written
 * again, while damaged ones must raise a SerializationError with a telling message. Further tests
 * cover zero values for missing members, both string forms, and the order of dictionary entries.
 */
#include "framework/data/DataSerializer.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "framework/data/SerializationError.h"
#include "tests/framework/data/SaveRecords.h"

using namespace VxFramework;
using namespace SaveRecords;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes read as T and written again: the identity for every file this writer produced.
template <class T>
Bytes Reserialize(const Bytes& bytes) {
    // Deserialize returns a pointer that is null for an absent record, and Serialize accepts that
    // pointer, so the single byte FF makes the round trip too.
    return DataSerializer::Serialize(DataSerializer::Deserialize<T>(bytes));
}

// One unlocked map under key 0, with the other fields left at their constructor defaults, among
// them the +infinity best time that the expected bytes contain.
MapProgressTable FreshMapTable() {
    MapProgressTable table;
    table.Datas.emplace();
    auto first = std::make_unique<MapProgress>();
    first->IsUnlocked = true;
    table.Datas->Add(0, std::move(first));
    return table;
}

struct GoldenCase {
    const char* Name;
    // Builds the value when called, so a failure while writing happens under the trace that names
    // the case.
    std::function<Bytes()> Write;
    const char* Expected;
    // Null for values that are not records (nothing to read back on its own).
    Bytes (*Reread)(const Bytes&);
};

TEST(DataSerializerTest, WritesTheDocumentedBytesAndReadsThemBackUnchanged) {
    // A record starts with a one-byte member count, and numbers are little-endian, so 10 is
    // 0A000000. A string stores the complement of its UTF-8 byte count, then its UTF-16 count,
    // then the bytes: "OFF" has 3 bytes, ~3 is -4, hence FCFFFFFF. The complement keeps an empty
    // string (0) apart from an absent one (-1). Sizes add up the same way: four such strings take
    // 1 + 4 * (4 + 4 + 3) = 45 bytes.
    const GoldenCase cases[] = {
        {"DataValue<int> 10", [] { return DataSerializer::Serialize(DataValue<int>(10)); },
         "02 0A000000 0A000000", &Reserialize<DataValue<int>>},
        {"DataValue<bool> true", [] { return DataSerializer::Serialize(DataValue<bool>(true)); }, "02 01 01",
         &Reserialize<DataValue<bool>>},
        {"DataValue<float> 1", [] { return DataSerializer::Serialize(DataValue<float>(1.0f)); },
         "02 0000803F 0000803F", &Reserialize<DataValue<float>>},
        {"absent DataValue", [] { return DataSerializer::Serialize(std::unique_ptr<DataValue<int>>()); },
         "FF", &Reserialize<DataValue<int>>},
        {"string OFF", [] { return DataSerializer::Serialize(std::optional<std::string>("OFF")); },
         "FCFFFFFF 03000000 4F4646", nullptr},
        {"empty string is 0, not ~0",
         [] { return DataSerializer::Serialize(std::optional<std::string>("")); }, "00000000", nullptr},
        {"absent string", [] { return DataSerializer::Serialize(std::optional<std::string>()); }, "FFFFFFFF",
         nullptr},
        {"two-byte character counts one UTF-16 unit",
         [] { return DataSerializer::Serialize(std::optional<std::string>("\xC3\xA9")); },
         "FDFFFFFF 01000000 C3A9", nullptr},
        {"character above U+FFFF counts two UTF-16 units",
         [] { return DataSerializer::Serialize(std::optional<std::string>("\xF0\x9F\x98\x80")); },
         "FBFFFFFF 02000000 F09F9880", nullptr},
        {"+infinity", [] { return DataSerializer::Serialize(std::numeric_limits<float>::infinity()); },
         "0000807F", nullptr},
        {"four OFF strings, 45 bytes", [] { return DataSerializer::Serialize(ModuleStates()); },
         "04 FCFFFFFF 03000000 4F4646 FCFFFFFF 03000000 4F4646 FCFFFFFF 03000000 4F4646 FCFFFFFF 03000000 "
         "4F4646",
         &Reserialize<ModuleStates>},
        {"four observable settings, 31 bytes", [] { return DataSerializer::Serialize(Settings()); },
         "04 02 0000803F 0000803F 02 0000803F 0000803F 02 01 01 02 0000803F 0000803F",
         &Reserialize<Settings>},
        {"int -> record dictionary with +infinity, 27 bytes",
         [] { return DataSerializer::Serialize(FreshMapTable()); },
         "02 01000000 00000000 04 01 00000000 0000807F 00000000 00000000", &Reserialize<MapProgressTable>},
        {"string -> record dictionary, 24 bytes",
         [] {
             StockTable table;
             table.Datas.emplace();
             auto banana = std::make_unique<Stock>();
             // The key has six letters, and ~6 is -7, which gives the F9FFFFFF ahead of the text.
             banana->Count = 2;
             table.Datas->Add("Banana", std::move(banana));
             return DataSerializer::Serialize(table);
         },
         "01 01000000 F9FFFFFF 06000000 42616E616E61 01 02000000", &Reserialize<StockTable>},
        {"enum -> DataValue<int> dictionary, 18 bytes",
         [] {
             Wallet wallet;
             wallet.Datas.emplace();
             // An enum key is stored as its four-byte number, here 1, and the value 30 appears
             // twice because a DataValue writes two copies.
             wallet.Datas->Add(Currency::Coin, std::make_unique<DataValue<int>>(30));
             return DataSerializer::Serialize(wallet);
         },
         "01 01000000 01000000 02 1E000000 1E000000", &Reserialize<Wallet>},
        {"empty dictionary",
         [] {
             Wallet wallet;
             // Present but empty is stored as count 0, while the absent dictionary in the next
             // case is stored as -1.
             wallet.Datas.emplace();
             return DataSerializer::Serialize(wallet);
         },
         "01 00000000", &Reserialize<Wallet>},
        {"absent dictionary", [] { return DataSerializer::Serialize(Wallet()); }, "01 FFFFFFFF",
         &Reserialize<Wallet>},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Bytes expected = Hex(c.Expected);
        // Comparing hex text instead of raw vectors makes a mismatch readable in the test output.
        EXPECT_EQ(ToHex(c.Write()), ToHex(expected));
        if (c.Reread != nullptr) {
            // Reads the fixed bytes and not the writer's output, so a matching mistake in writer
            // and reader cannot cancel out.
            EXPECT_EQ(ToHex(c.Reread(expected)), ToHex(expected));
        }
    }
}

struct FailureCase {
    const char* Name;
    void (*Read)(const Bytes&);
    // Null selects the generated nesting input, since a hundred repeated bytes are easier to build
    // than to spell out.
    const char* Input;
    const char* Message;
};

// Drops the result, as only the exception matters, and gives all record types one signature that
// fits the table.
template <class T>
void Read(const Bytes& bytes) {
    DataSerializer::Deserialize<T>(bytes);
}

TEST(DataSerializerTest, DamagedOrHostileBytesFailWithATypedError) {
    // Each input breaks one rule. A dictionary count of -1 means absent, so FEFFFFFF, which is -2,
    // is damage. For strings, 00000080 is the lowest 32-bit integer, and its complement claims
    // 2147483647 bytes where one is left. Counts like these have to be checked against the
    // remaining data before they are used. In the duplicate case both keys are "A", with different
    // values behind them.
    const FailureCase cases[] = {
        {"no bytes", &Read<DataValue<int>>, "", "unexpected end of data"},
        {"cut short", &Read<DataValue<int>>, "02 0A000000 0A00", "unexpected end of data"},
        {"header above the member count", &Read<MapProgress>, "05 01 00000000 00000000 00000000 00",
         "invalid member count for Tests.MapProgress: expected at most 4, stored 5"},
        {"header above a DataValue's two copies", &Read<DataValue<int>>, "03 01000000 01000000 01000000",
         "invalid member count for VxFramework::DataValue<int>: expected at most 2, stored 3"},
        {"duplicate dictionary key", &Read<StockTable>,
         "01 02000000 FEFFFFFF 01000000 41 01 01000000 FEFFFFFF 01000000 41 01 02000000",
         "duplicate dictionary key"},
        {"absent string as a dictionary key", &Read<StockTable>, "01 01000000 FFFFFFFF 01 01000000",
         "absent string"},
        {"negative dictionary count", &Read<StockTable>, "01 FEFFFFFF", "negative dictionary count -2"},
        {"dictionary count far beyond the bytes", &Read<StockTable>, "01 FFFFFF7F 00",
         "dictionary of 2147483647 entries cannot fit"},
        {"UTF-16 count beyond the bytes", &Read<Label>, "01 FFFFFF7F 4100", "UTF-16 units runs past the end"},
        {"UTF-8 byte count beyond the bytes", &Read<Label>, "01 00000080 01000000 41",
         "UTF-8 bytes runs past the end"},
        {"record nesting deeper than the bound", &Read<Chain>, nullptr, "nested too deeply"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The nesting case: 100 records each holding the next.
        const Bytes input = c.Input != nullptr ? Hex(c.Input) : Bytes(100, 0x01);
        // Just SerializationError is caught, so an exception of another type escapes and fails the
        // test.
        try {
            c.Read(input);
            ADD_FAILURE() << "read succeeded";
        } catch (const SerializationError& error) {
            // A substring is enough, which leaves the rest of the message free to change.
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}

TEST(DataSerializerTest, AbsentRecordAndShortRecordsFollowTheReadingRules) {
    EXPECT_EQ(DataSerializer::Deserialize<DataValue<int>>(Hex("FF")), nullptr);

    // The second copy of a DataValue wins; with one copy or none the value is zero.
    EXPECT_EQ(DataSerializer::Deserialize<DataValue<int>>(Hex("02 05000000 07000000"))->GetValue(), 7);
    // The one stored copy is 5, but the value comes from the second copy, which is missing here,
    // so the result is 0.
    EXPECT_EQ(DataSerializer::Deserialize<DataValue<int>>(Hex("01 05000000"))->GetValue(), 0);
    EXPECT_EQ(DataSerializer::Deserialize<DataValue<bool>>(Hex("00"))->GetValue(), false);

    // Unread members get zero values, not the constructor's defaults (+infinity, "OFF", 1.0).
    const auto map = DataSerializer::Deserialize<MapProgress>(Hex("02 01 0000803F"));
    // The header 02 covers the flag and the first duration, where 0000803F is 1.0; the other two
    // members are past the stored ones and become zero.
    EXPECT_TRUE(map->IsUnlocked);
    EXPECT_EQ(map->FinishDuration, 1.0f);
    EXPECT_EQ(map->FinishDurationBest, 0.0f);
    EXPECT_EQ(map->ActionCount, 0);
    const auto modules = DataSerializer::Deserialize<ModuleStates>(Hex("01 00000000"));
    // The single stored string has count 0 and is therefore empty but present, unlike the unread
    // ones after it.
    EXPECT_EQ(modules->A, std::optional<std::string>(""));
    EXPECT_EQ(modules->B, std::nullopt);
    EXPECT_EQ(modules->D, std::nullopt);
    const auto settings = DataSerializer::Deserialize<Settings>(Hex("02 02 0000003F 0000003F FF"));
    // 0000003F is 0.5, stored twice. The second member is explicitly absent through FF, while
    // Vibration is never reached; both end up null.
    EXPECT_EQ(settings->SoundVolume->GetValue(), 0.5f);
    EXPECT_EQ(settings->MusicVolume, nullptr);
    EXPECT_EQ(settings->Vibration, nullptr);

    // Absent containers and absent dictionary values stay absent.
    EXPECT_FALSE(DataSerializer::Deserialize<StockTable>(Hex("01 FFFFFFFF"))->Datas.has_value());
    const auto wallet = DataSerializer::Deserialize<Wallet>(Hex("01 01000000 01000000 FF"));
    // Find yields a pointer to the stored pointer, so a non-null result proves that the key exists
    // while the value behind it is null.
    ASSERT_NE(wallet->Datas->Find(Currency::Coin), nullptr);
    EXPECT_EQ(*wallet->Datas->Find(Currency::Coin), nullptr);

    // A nesting well inside the bound reads.
    Bytes chain(10, 0x01);
    // Ten headers of one member each open a nested record, and FF ends the chain with an absent
    // one.
    chain.push_back(0xFF);
    EXPECT_NE(DataSerializer::Deserialize<Chain>(chain), nullptr);
}

TEST(DataSerializerTest, StringsAreReadInBothFormsAndDecodedSafely) {
    // A count above zero means UTF-16 units, so 3 is followed by six bytes; a negative one means
    // UTF-8. The units 3DD8 00DE are D83D and DE00, a pair that forms one four-byte UTF-8
    // character. In the case with a stated count of 99, the byte length of 3 decides. The expected
    // text with "B" is split into two literals because the hex escape before it would otherwise
    // take in the B as another digit.
    const struct {
        const char* Name;
        const char* Input;
        std::optional<std::string> Expected;
    } cases[] = {
        {"UTF-16 form", "01 03000000 4F00 4600 4600", "OFF"},
        {"UTF-16 surrogate pair", "01 02000000 3DD8 00DE", "\xF0\x9F\x98\x80"},
        {"UTF-16 unpaired surrogate", "01 01000000 00D8", "\xEF\xBF\xBD"},
        {"invalid UTF-8 becomes U+FFFD", "01 FCFFFFFF 03000000 41 FF 42",
         "A\xEF\xBF\xBD"
         "B"},
        {"stated UTF-16 count is not trusted", "01 FCFFFFFF 63000000 4F4646", "OFF"},
        {"empty", "01 00000000", ""},
        {"absent", "01 FFFFFFFF", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DataSerializer::Deserialize<Label>(Hex(c.Input))->Text, c.Expected);
    }
    // A file read in the UTF-16 form is written back in the UTF-8 form.
    EXPECT_EQ(ToHex(Reserialize<Label>(Hex("01 03000000 4F00 4600 4600"))),
              ToHex(Hex("01 FCFFFFFF 03000000 4F4646")));
}

TEST(DataSerializerTest, TrailingBytesAfterTheRecordAreIgnored) {
    // The four extra bytes lie past the two stored copies and must neither fail the read nor alter
    // the value.
    EXPECT_EQ(DataSerializer::Deserialize<DataValue<int>>(Hex("02 05000000 07000000 DEADBEEF"))->GetValue(),
              7);
}

TEST(DataSerializerTest, DictionaryOrderSurvivesLoadAndSave) {
    MapProgressTable table;
    table.Index = 3;
    table.Datas.emplace();
    // Neither ascending nor descending, so a container that sorted its keys would give -7, 1, 3, 5
    // and be noticed.
    for (const std::int32_t key : {5, 1, 3, -7}) {
        auto progress = std::make_unique<MapProgress>();
        // Ties each record to its key, so -7 must come back with -70 and a swapped pair would
        // show.
        progress->ActionCount = key * 10;
        table.Datas->Add(key, std::move(progress));
    }
    // A null value must keep its key and its place at the end instead of being left out.
    table.Datas->Add(9, nullptr);
    const Bytes saved = DataSerializer::Serialize(table);

    const auto loaded = DataSerializer::Deserialize<MapProgressTable>(saved);
    std::vector<std::int32_t> keys;
    for (const auto& [key, progress] : *loaded->Datas) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::int32_t>{5, 1, 3, -7, 9}));
    EXPECT_EQ(loaded->Datas->At(-7)->ActionCount, -70);
    EXPECT_EQ(loaded->Datas->At(9), nullptr);
    // Writing the loaded table again must give the same bytes, which also covers Index and the
    // null entry.
    EXPECT_EQ(ToHex(DataSerializer::Serialize(*loaded)), ToHex(saved));
}

} // namespace
