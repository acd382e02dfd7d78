/*
 * Exercises the life of a singleton record kept in the preference store, using a small record that
 * counts its Init calls. Instance loads or creates the record, Save writes it encrypted, and
 * Unload or Restart drops the copy in memory so that the next Instance reads the store again. An
 * unreadable entry must lead to the same defaults as a missing one.
 */
#include "publisher_sdk/prefs/BasePref.h"

#include "engine/prefs/PreferenceStore.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::EncryptUtils;

// A record whose Init is observable.
class CounterPref final : public Quorvia::BasePref<CounterPref> {
public:
    static constexpr const char* s_prefName = "counter_pref";
    // Static, so it outlives the record and would carry over between tests; the fixture
    // constructor sets it back to 0.
    static inline int s_initCalls = 0;

    int Count = 0;
    bool Initialised = false;

    nlohmann::ordered_json ToJson() const { return {{"Count", Count}, {"Initialised", Initialised}}; }
    void ReadJson(const nlohmann::json& json) {
        json.at("Count").get_to(Count);
        json.at("Initialised").get_to(Initialised);
    }

private:
    friend class Quorvia::BasePref<CounterPref>;
    CounterPref() = default;
    void Init() override {
        ++s_initCalls;
        Initialised = true;
    }
};

class BasePrefTest : public SdkFixture {
protected:
    BasePrefTest() { CounterPref::s_initCalls = 0; }

    // The store key is encrypted like the value. The dereference needs an encryption key to be
    // set, so this must not be called after SetKey(std::nullopt).
    std::string StoredKey() { return *EncryptUtils::Encrypt("counter_pref"); }
};

TEST_F(BasePrefTest, AFreshRecordIsInitialisedOnceAndStoredOnlyBySave) {
    CounterPref& record = CounterPref::Instance();
    EXPECT_EQ(&CounterPref::Instance(), &record);
    EXPECT_EQ(CounterPref::s_initCalls, 1);
    EXPECT_TRUE(record.Initialised);
    EXPECT_FALSE(Engine::Preferences::Store().HasKey(StoredKey()));

    record.Count = 5;
    ASSERT_TRUE(CounterPref::Save());
    EXPECT_FALSE(Engine::Preferences::Store().HasUnsavedChanges());
    Restart();
    EXPECT_EQ(CounterPref::Instance().Count, 5);
    // Still 1, because a record read back from the store does not run Init again.
    EXPECT_EQ(CounterPref::s_initCalls, 1);
}

TEST_F(BasePrefTest, AnEntryThatCannotBeReadStartsAgainFromDefaults) {
    // The last three entries decrypt properly and fail later: on parsing, on not being an object,
    // and on Count being a string where ReadJson wants an int.
    const std::string cases[] = {
        "not base64!",
        "zgRf3qAwUsgA",
        *EncryptUtils::Encrypt("{not json"),
        *EncryptUtils::Encrypt("[1, 2]"),
        *EncryptUtils::Encrypt(R"({"Count": "five", "Initialised": false})"),
    };
    for (const std::string& stored : cases) {
        // Without this the record of the previous case would stay in memory and the planted text
        // would not be read.
        Restart();
        CounterPref::s_initCalls = 0;
        _log.Clear();
        Engine::Preferences::Store().SetString(StoredKey(), stored);
        EXPECT_EQ(CounterPref::Instance().Count, 0) << stored;
        EXPECT_EQ(CounterPref::s_initCalls, 1) << stored;
        EXPECT_EQ(_log.Count(Engine::LogLevel::Warning), 1u) << stored;
        CounterPref::Instance().Count = 2;
        ASSERT_TRUE(CounterPref::Save());
        // Forces a read from the store, which shows that Save replaced the bad entry.
        CounterPref::Unload();
        EXPECT_EQ(CounterPref::Instance().Count, 2) << stored;
    }
}

TEST_F(BasePrefTest, WithoutAKeyTheRecordIsNotSaved) {
    EncryptUtils::SetKey(std::nullopt);
    CounterPref::Instance().Count = 3;
    EXPECT_FALSE(CounterPref::Save());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, "was not saved"));
}

} // namespace
