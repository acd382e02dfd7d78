/*
 * Pins the text encryption used for stored preferences: fixed cipher texts in both directions, the
 * rejection of bad input, and where the key comes from. SetKey overrides the key; after
 * std::nullopt the lookup goes to the environment variable and then to the content asset. Failure
 * is reported as an empty optional, so callers must test the result.
 */
#include "publisher_sdk/prefs/EncryptUtils.h"

#include <cstdlib>

#include "publisher_sdk/prefs/EncryptSettings.h"
#include "tests/publisher_sdk/SdkFixture.h"

namespace {

using Quorvia::EncryptUtils;

class EncryptUtilsTest : public SdkFixture {};

// Expected texts from an independent implementation (the OpenSSL command line) under the test key.
TEST_F(EncryptUtilsTest, MatchesTheKnownCipherTexts) {
    // Padding is added even to a full block: exactly8 is 8 bytes but its cipher text holds 16, and
    // the empty text still gives one block of 8. The non-ASCII literal is split because the escape
    // \x9f would otherwise take in the following e.
    const std::pair<std::string, std::string> cases[] = {
        {"", "zgRf3qAwUsg="},
        {"remote_pref", "El/36/PiItGI07t42YcSVw=="},
        {"exactly8", "DHv7NKkWGFPOBF/eoDBSyA=="},
        {"a longer text spanning several cipher blocks",
         "RLUorxKKlhBupPpD4vZzq534fjDJcCm8O+eGga8Y9Re0RCsnzXlA+0QJZZzSTNMD"},
        {"Gr\xc3\xbc\xc3\x9f"
         "e, \xe6\x97\xa5\xe6\x9c\xac",
         "Ww2uVEgG78916Zk/mr2ohA=="},
    };
    for (const auto& [plain, cipher] : cases) {
        EXPECT_EQ(EncryptUtils::Encrypt(plain), cipher) << plain;
        EXPECT_EQ(EncryptUtils::Decrypt(cipher), plain) << cipher;
    }
}

TEST_F(EncryptUtilsTest, TextThatIsNotACipherOfTheKeyDecryptsToNone) {
    // In turn: characters outside the base64 alphabet, 3 bytes where a block has 8, base64 without
    // its closing =, and 9 bytes.
    for (const std::string cipher : {"not base64!", "AAAA", "zgRf3qAwUsg", "zgRf3qAwUsgA"}) {
        EXPECT_EQ(EncryptUtils::Decrypt(cipher), std::nullopt) << cipher;
    }
    // The cipher text below is well formed but was made under the test key, so another key must
    // give none rather than garbage.
    EncryptUtils::SetKey(std::string("ZYXWVUTSRQ9876543210"));
    EXPECT_EQ(EncryptUtils::Decrypt("El/36/PiItGI07t42YcSVw=="), std::nullopt);
}

TEST_F(EncryptUtilsTest, WithoutAKeyNothingIsEncryptedAndThatIsReportedOnce) {
    EncryptUtils::SetKey(std::nullopt);
    EXPECT_FALSE(EncryptUtils::HasKey());
    EXPECT_EQ(EncryptUtils::Encrypt("remote_pref"), std::nullopt);
    EXPECT_EQ(EncryptUtils::Decrypt("El/36/PiItGI07t42YcSVw=="), std::nullopt);
    // Encrypt and Decrypt both failed for want of a key, yet a single error is logged.
    EXPECT_EQ(_log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(EncryptUtilsTest, TheKeyComesFromTheEnvironmentBeforeTheContentAsset) {
    EncryptUtils::SetKey(std::nullopt);
    WriteContent("QuorviaSdk/Quorvia.EncryptSettings",
                 R"({"type": "Quorvia.EncryptSettings", "fields": {"_key": "ZYXWVUTSRQ9876543210"}})");
    EXPECT_NE(EncryptUtils::Encrypt("remote_pref"), "El/36/PiItGI07t42YcSVw==");
    ::setenv(Quorvia::EncryptSettings::s_environmentVariable, s_testKey, 1);
    // The result changes without another SetKey, so a key already taken from the asset must not
    // outlast the arrival of the variable.
    EXPECT_EQ(EncryptUtils::Encrypt("remote_pref"), "El/36/PiItGI07t42YcSVw==");
    ::unsetenv(Quorvia::EncryptSettings::s_environmentVariable);
    for (const auto& entry : _log.Entries()) {
        EXPECT_EQ(entry.Message.find(s_testKey), std::string::npos);
    }
}

TEST_F(EncryptUtilsTest, IsNullOrEmpty) {
    EXPECT_TRUE(EncryptUtils::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(EncryptUtils::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(EncryptUtils::IsNullOrEmpty(std::string(" ")));
}

} // namespace
